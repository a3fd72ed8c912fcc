#pragma once

#include "engine/KeyEvent.h"
#include "engine/Stage.h"

#include <memory>

// Listens to the device keys from the splash on. The back key never closes the app.
class KeyboardManager {
public:
    static KeyboardManager& getInstance();
    void initialize();

private:
    KeyboardManager() = default;
    void onKeyDown(engine::KeyEvent& event);
    std::weak_ptr<engine::Stage> subscribedTo_;
};
