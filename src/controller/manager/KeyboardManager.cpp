#include "controller/manager/KeyboardManager.h"

#include "model/LibConsts.h"
#include "utils/Log.h"

KeyboardManager& KeyboardManager::getInstance() {
    static KeyboardManager instance;
    return instance;
}

void KeyboardManager::initialize() {
    if (subscribed_ || !LibConsts::stage) {
        return;
    }
    subscribed_ = true;
    LibConsts::stage->addKeyListener(engine::KeyPhase::Down, [this](engine::KeyEvent& e) { onKeyDown(e); });
}

void KeyboardManager::onKeyDown(engine::KeyEvent& event) {
    if (event.key == "back") {
        event.preventDefault();
        Log::traced("KeyboardManager", "back");
    }
}
