#pragma once

#include "engine/KeyEvent.h"
#include "engine/Stage.h"

#include <memory>

class MovieMonitor;

// Listens to the device keys from the splash on, on every screen. The back key never closes the app:
// it opens the quit dialog. The menu key shows and hides the debug monitor, in a debug run only.
// Key-up does nothing for any key, so only key-down is listened to.
class KeyboardManager {
public:
    static KeyboardManager& getInstance();

    // Listens to the registry's stage; a new stage (a new run) is listened to afresh.
    void initialize();
    // Forgets the stage and the monitor, as a freshly loaded app has neither.
    void restoreDefaults();

    // The debug monitor the menu key made, if any.
    std::shared_ptr<MovieMonitor> mm;

private:
    KeyboardManager() = default;
    void onKeyDown(engine::KeyEvent& event);
    // The first press makes the monitor hidden on the stage; each press flips it, and a shown one is
    // put on top of everything.
    void toggleMonitor();

    std::weak_ptr<engine::Stage> subscribedTo_;
};
