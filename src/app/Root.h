#pragma once

#include "engine/Clip.h"

#include <memory>

class ManifestUtil_IOS;
class MovieMonitor;

// The base of the app's root clip: fits the stage, starts the services, shows the splash and reacts
// to the app going to the background and coming back.
class Root : public engine::Clip {
public:
    static constexpr double NEVER_DEACTIVATED = 2147483647;

    Root(const engine::Symbol& symbol, engine::SymbolLibrary* library);
    ~Root() override;

    std::shared_ptr<engine::DisplayObject> splash;
    double m_lastDeactiveTime = NEVER_DEACTIVATED;
    // The frame-rate and memory monitor, shown above the game after the splash on iOS in a debug run.
    std::shared_ptr<MovieMonitor> m;
    std::unique_ptr<ManifestUtil_IOS> manifest;

    virtual void initialize();
    virtual void onDeactivate();
    virtual void onActivate();
    virtual void removeSplash();

    // Puts the services' class-wide run state back as a freshly loaded app has it, so that a new run
    // in the same process starts as the first one did.
    static void restoreServiceDefaults();

protected:
    // The base's start-up; the derived class calls it once its own settings are in the registry.
    void construct();

private:
    void readTabletFact();
    void readOsVersion();
    void showSplash();
};
