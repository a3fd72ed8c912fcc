#pragma once

#include "RecordingExtensionHost.h"
#include "TestPlatform.h"

#include "ads/model/AdManifest.h"
#include "engine/Platform.h"
#include "platform/headless/RecordingActivityLog.h"

#include <memory>
#include <string>

// The advertising layer over recording native extensions on an emulated device: a platform of its
// own is installed while it lives, with the shipped ids in its settings, and the ad manager and its
// networks are put back to their first state on both ends.
class AdWorld {
public:
    // "android", "iphone", "ipad", "desktop" or "ios:<OS text>", as the --device option.
    explicit AdWorld(const std::string& device = "android", std::uint64_t seed = 1);
    ~AdWorld();
    AdWorld(const AdWorld&) = delete;
    AdWorld& operator=(const AdWorld&) = delete;

    // The registry's manifest, standard defaults with the shipped ids; edit it before start().
    AdManifest& manifest() { return *manifest_; }
    // As the manifest loader hands over: enabled, initialised, banners at the bottom centre.
    void start();
    // What was asked of the system: the links opened.
    RecordingSystemServices& system() { return test_.system; }

    RecordingExtensionHost host;
    platform::RecordingActivityLog activity;

private:
    TestPlatform test_;
    engine::Random random_;
    std::unique_ptr<engine::Platform> platform_;
    std::shared_ptr<AdManifest> manifest_;
};
