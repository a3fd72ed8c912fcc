// The main menu: the blinking title, Play, Continue with the count-down level selector, more games.
#include "ads/AdIosUtil.h"
#include "art/DigitArt.h"
#include "engine/Platform.h"
#include "game/qLOMVIL.h"

#include <cmath>

namespace {
constexpr int LAST_LEVEL = LevelScreenArt::ROOMS;
}

// Builds the menu, then picks one of two forms from the stored level. The parts are armed after
// enterFirstFrame, because menuPart finds only what the current frame carries.
void qLOMVIL::initMenu() {
    auto& platform = engine::Platform::current();
    mymenuscherm = platform.symbols.instantiate("menuscherm");
    mymenuscherm->x = mymenuscherm->y = 0;
    // Attached before its first frame, so that the scripts of its clips reach the controller.
    addChild(mymenuscherm);
    mymenuscherm->enterFirstFrame();
    showLetters(mymenuscherm.get(), "on");
    // Has to agree with the "on" label just shown, since flipEscape chooses the next label from
    // it.
    flipon = true;
    flipteller = 0;
    arm(menuPart("playbutton"), engine::PointerType::Down, &qLOMVIL::onPlaybuttonClickEvent);
    arm(menuPart("kgamesbutton"), engine::PointerType::Down, &qLOMVIL::onButtonkorvagamesClickEvent);
    escapeshared = &platform.stores.open(SAVED_LEVEL_STORE);
    savedlevel = cleanSavedLevel(escapeshared->get("savedlevel"));
    // Level 1 means there is nothing to continue, so the selector is hidden and left unarmed.
    // contbut records this for onPlaybuttonClickEvent, which disarms those two parts only if they
    // were armed.
    if (savedlevel == 1) {
        contbut = false;
        hideMenuSelector();
    } else {
        contbut = true;
        arm(menuPart("continuebutton"), engine::PointerType::Down, &qLOMVIL::onContinuebuttonClickEvent);
        if (auto* digitbar = menuDigitbar()) {
            digitbar->gotoAndStop(DigitArt::restLabel(savedlevel));
        }
        digitlevelnbr = savedlevel;
        arm(menuPart("digitlevel"), engine::PointerType::Down, &qLOMVIL::onDigitlevelbuttonClickEvent);
    }
    gameState = STATE_MENU;
}

// Absent, not a number, or 1 and less: the first-time menu. Fractions are cut off; above 40 is 40.
int qLOMVIL::cleanSavedLevel(const nlohmann::json& stored) {
    // The negated comparison also turns NaN away. A stored 1.5 passes here but is floored to 1
    // below, which gives the same first-time menu.
    if (!stored.is_number() || !(stored.get<double>() > 1)) {
        return 1;
    }
    const double level = std::floor(stored.get<double>());
    // The limit is tested on the double, so a huge stored number is capped before the cast to int,
    // where it would overflow.
    return level > LAST_LEVEL ? LAST_LEVEL : static_cast<int>(level);
}

void qLOMVIL::hideMenuSelector() {
    for (const char* part : {"continuebutton", "digitlevelbar", "digitlevel"}) {
        if (auto* clip = menuPart(part)) {
            clip->visible = false;
        }
    }
}

engine::Clip* qLOMVIL::menuDigitbar() const {
    auto* selector = menuPart("digitlevel");
    return selector != nullptr ? dynamic_cast<engine::Clip*>(selector->getChildByName("digitbar")) : nullptr;
}

void qLOMVIL::flipEscape() {
    // Ten calls only count up from 0 to 10, and the eleventh resets the counter and swaps the
    // label, so the title changes once in eleven calls.
    if (flipteller < 10) {
        ++flipteller;
        return;
    }
    flipteller = 0;
    showLetters(mymenuscherm.get(), flipon ? "off" : "on");
    flipon = !flipon;
}

void qLOMVIL::onPlaybuttonClickEvent() {
    // Play starts at level 1 whatever the selector shows; Continue takes digitlevelnbr instead.
    startlevel = 1;
    if (contbut) {
        disarm(menuPart("continuebutton"));
        disarm(menuPart("digitlevel"));
    }
    disarm(menuPart("playbutton"));
    disarm(menuPart("kgamesbutton"));
    leaveMenu();
}

void qLOMVIL::onContinuebuttonClickEvent() {
    startlevel = digitlevelnbr;
    for (const char* part : {"continuebutton", "digitlevel", "playbutton", "kgamesbutton"}) {
        disarm(menuPart(part));
    }
    leaveMenu();
    AdIosUtil::getInstance().showInterstitialAd();
}

// Callers disarm the menu's controls first, while the parts can still be looked up. The screen is
// detached before the pointer is reset, because removeChild needs it.
void qLOMVIL::leaveMenu() {
    removeChild(mymenuscherm.get());
    mymenuscherm.reset();
    gameState = STATE_INIT_GAME;
}

void qLOMVIL::onDigitlevelbuttonClickEvent() {
    engine::Clip* digitbar = menuDigitbar();
    // Counts down one level a press and wraps from 1 to the saved level: with savedlevel 3 the
    // presses give 2, 1, 3. The number changes even when the digit bar is missing.
    if (digitlevelnbr >= 2 && digitlevelnbr <= LAST_LEVEL) {
        --digitlevelnbr;
        if (digitbar != nullptr) {
            digitbar->gotoAndPlay(DigitArt::rollLabel(digitlevelnbr));
        }
        return;
    }
    if (digitlevelnbr != 1) {
        return;
    }
    digitlevelnbr = savedlevel;
    if (digitbar == nullptr) {
        return;
    }
    // The wrap to the last level jumps to its resting label; lower levels play their roll.
    if (savedlevel < LAST_LEVEL) {
        digitbar->gotoAndPlay(DigitArt::rollLabel(savedlevel));
    } else {
        digitbar->gotoAndStop(DigitArt::restLabel(LAST_LEVEL));
    }
}
