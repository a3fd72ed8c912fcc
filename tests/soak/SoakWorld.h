#pragma once

#include "engine/Scheduler.h"
#include "platform/cairo/PngPictureDecoder.h"
#include "platform/common/GameSession.h"
#include "platform/headless/AutomationShell.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/headless/RecordingHttpClient.h"
#include "platform/headless/RecordingSoundSystem.h"
#include "platform/sim/SimExtensionHost.h"
#include "soak/RefusingHttpClient.h"
#include "support/CountingStoreBackend.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

// One run of the game wired as the headless runner wires it, on a disk in memory that may outlive it
// and a network that refuses every connection, driven through the runner's own command interface.
class SoakWorld {
public:
    struct Options {
        std::string device;
        std::string language;
        nlohmann::json settings;
        std::uint64_t seed;
    };

    // Starts the run on the disk: the controller is made at time 0 and the app activated.
    SoakWorld(const Options& options, CountingStoreBackend& disk);
    ~SoakWorld();

    // Runs one automation command and answers its lines.
    std::string execute(const std::string& line);

    engine::Scheduler& scheduler() { return scheduler_; }
    platform::GameSession& session() { return *session_; }
    platform::HeadlessSystem& system() { return system_; }
    platform::RecordingActivityLog& activity() { return activity_; }
    platform::SimExtensionHost& extensions() { return *extensions_; }
    RefusingHttpClient& network() { return network_; }
    // Saves written on the disk of the game's stores.
    int saves() const;
    // The names of the game's stores.
    static const std::vector<std::string>& storeNames();

private:
    engine::Scheduler scheduler_;
    platform::RecordingActivityLog activity_;
    platform::RecordingSoundSystem sound_{activity_};
    platform::HeadlessSystem system_{activity_, scheduler_.queue()};
    std::unique_ptr<platform::SimExtensionHost> extensions_;
    RefusingHttpClient network_{scheduler_.queue()};
    platform::RecordingHttpClient http_{network_, activity_};
    platform::PngPictureDecoder pictures_;
    CountingStoreBackend& disk_;
    std::unique_ptr<platform::GameSession> session_;
    std::ostringstream answers_;
    std::unique_ptr<platform::AutomationShell> shell_;
};
