/*
 * Routes key presses from the current stage to the quit dialog or the debug monitor.
 * LibConsts::stage must be set before initialize, which otherwise does nothing. The stage is held
 * weakly, so this singleton does not keep an old one alive.
 */
#include "controller/manager/KeyboardManager.h"

#include "debug/MovieMonitor.h"
#include "model/LibConsts.h"
#include "utils/AneUtil.h"

KeyboardManager& KeyboardManager::getInstance() {
    static KeyboardManager instance;
    return instance;
}

void KeyboardManager::initialize() {
    // A repeated call on the same stage stops here, so one press is not handled twice.
    if (!LibConsts::stage || subscribedTo_.lock() == LibConsts::stage) {
        return;
    }
    subscribedTo_ = LibConsts::stage;
    mm.reset();
    LibConsts::stage->addKeyListener(engine::KeyPhase::Down, [this](engine::KeyEvent& e) { onKeyDown(e); });
}

void KeyboardManager::restoreDefaults() {
    subscribedTo_.reset();
    mm.reset();
}

void KeyboardManager::onKeyDown(engine::KeyEvent& event) {
    if (event.key == "back") {
        event.preventDefault();
        AneUtil::exitGame();
    } else if (event.key == "menu" && LibConsts::isDebug) {
        toggleMonitor();
    }
}

void KeyboardManager::toggleMonitor() {
    const auto stage = subscribedTo_.lock();
    if (!stage) {
        return;
    }
    if (!mm) {
        mm = std::make_shared<MovieMonitor>();
        stage->addChild(mm);
        // Starting hidden lets the flip below show the monitor on the first press.
        mm->visible = false;
    }
    mm->visible = !mm->visible;
    if (mm->visible) {
        stage->addChild(mm);
    }
}
