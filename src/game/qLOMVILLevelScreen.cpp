// The level screen: the common set-up of a level, the per-tick dispatch, level 1 and the end screen.
#include "engine/Platform.h"
#include "game/qLOMVIL.h"
#include "utils/ShareUtil.h"

void qLOMVIL::initLevel() {
    if (lvl == END_SCREEN) {
        ShareUtil::trySequel();
    }
    if (auto* bird = barPart("vogel")) {
        bird->visible = false;
    }
    switch (lvl) {
    case 1:
        setUpLevel1();
        break;
    case END_SCREEN:
        setUpEndScreen();
        break;
    default:
        // A room whose puzzle is not built yet: its letters rest unlit.
        showLetters(spelscherm.get(), "off");
        break;
    }
    gameState = STATE_LEVEL_LOOP;
}

// Levels with per-tick puzzle logic hook in here; the others, and the end screen, have none.
void qLOMVIL::levelLoop() {}

void qLOMVIL::setUpLevel1() {
    telklik = 0;
    showLetters(spelscherm.get(), "off");
    arm(spelPart("knop1"), engine::PointerType::Down, &qLOMVIL::onL1Knop1ClickEvent);
}

void qLOMVIL::onL1Knop1ClickEvent() {
    if (auto* key = spelPart("knop1")) {
        key->gotoAndPlay(2);
    }
    sound_klik.play();
    if (telklik >= 0 && telklik < static_cast<int>(LETTERS.size())) {
        if (auto* letter = spelPart(LETTERS[static_cast<std::size_t>(telklik)])) {
            letter->gotoAndStop("on");
        }
    }
    if (telklik == static_cast<int>(LETTERS.size()) - 1) {
        disarm(spelPart("knop1"));
        gameState = STATE_LEVEL_UP;
    }
    ++telklik;
}

void qLOMVIL::setUpEndScreen() {
    if (auto* bar = spelPart("barondermovie")) {
        bar->visible = true;
    }
    arm(spelPart("buttonkorvagames"), engine::PointerType::Down, &qLOMVIL::onButtonkorvagamesClickEvent);
}
