#include "controller/manager/KeyboardManager.h"

#include "model/LibConsts.h"
#include "utils/Log.h"

KeyboardManager& KeyboardManager::getInstance() {
    static KeyboardManager instance;
    return instance;
}

void KeyboardManager::initialize() {
    if (!LibConsts::stage || subscribedTo_.lock() == LibConsts::stage) {
        return;
    }
    subscribedTo_ = LibConsts::stage;
    LibConsts::stage->addKeyListener(engine::KeyPhase::Down, [this](engine::KeyEvent& e) { onKeyDown(e); });
}

void KeyboardManager::onKeyDown(engine::KeyEvent& event) {
    if (event.key == "back") {
        event.preventDefault();
        Log::traced("KeyboardManager", "back");
    }
}
