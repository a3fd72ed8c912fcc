// The level screen: the common set-up of a level, the per-tick dispatch, level 1 and the end screen.
#include "engine/Platform.h"
#include "game/qLOMVIL.h"
#include "utils/ShareUtil.h"

#include <map>

void qLOMVIL::initLevel() {
    if (lvl == END_SCREEN) {
        ShareUtil::trySequel();
    }
    if (auto* bird = barPart("vogel")) {
        bird->visible = false;
    }
    using SetUp = void (qLOMVIL::*)();
    static const std::map<int, SetUp> setUps = {
        {1, &qLOMVIL::setUpLevel1}, {2, &qLOMVIL::setUpLevel2}, {3, &qLOMVIL::setUpLevel3},
        {4, &qLOMVIL::setUpLevel4}, {5, &qLOMVIL::setUpLevel5}, {END_SCREEN, &qLOMVIL::setUpEndScreen}};
    if (auto it = setUps.find(lvl); it != setUps.end()) {
        (this->*(it->second))();
    } else {
        // A room whose puzzle is not built yet: its letters rest unlit.
        showLetters(spelscherm.get(), "off");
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
    playSpelPart("knop1", 2);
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

void qLOMVIL::pressKey(const char* key) {
    sound_klik.play();
    playSpelPart(key, 2);
}

LetterRow qLOMVIL::letterRow() {
    return LetterRow(spelscherm.get(), {&on_e, &on_s, &on_c, &on_a, &on_p, &on_e2}, lockMarks());
}

LetterRow::Marks qLOMVIL::lockMarks() {
    return {&conf_e, &conf_s, &conf_c, &conf_a, &conf_p, &conf_e2};
}

void qLOMVIL::resetLitMarks() {
    on_e = on_s = on_c = on_a = on_p = on_e2 = false;
}
