// Levels 2 to 5: letter toggles, the code windows "123456" and "five", lock-in letters.
#include "game/puzzles/LetterToggles.h"
#include "game/puzzles/LockInLetters.h"
#include "game/qLOMVIL.h"

namespace {
const std::string LEVEL3_ANSWER = "123456";
const std::string LEVEL5_ANSWER = "five";
constexpr std::array<const char*, 6> LEVEL3_KEYS = {"knop1", "knop2", "knop3", "knop4", "knop5", "knop6"};
constexpr std::array<const char*, 4> LEVEL5_KEYS = {"knopf", "knopi", "knopv", "knope"};
} // namespace

// Level 2: every letter is a switch; all six lit opens the door.

void qLOMVIL::setUpLevel2() {
    resetLitMarks();
    showLetters(spelscherm.get(), "off");
    const Handler handlers[] = {&qLOMVIL::onL2KnopeClickEvent, &qLOMVIL::onL2KnopsClickEvent,
                                &qLOMVIL::onL2KnopcClickEvent, &qLOMVIL::onL2KnopaClickEvent,
                                &qLOMVIL::onL2KnoppClickEvent, &qLOMVIL::onL2Knope2ClickEvent};
    armEach(LETTERS, handlers);
}

void qLOMVIL::onL2KnopeClickEvent() {
    level2Toggle(0);
}
void qLOMVIL::onL2KnopsClickEvent() {
    level2Toggle(1);
}
void qLOMVIL::onL2KnopcClickEvent() {
    level2Toggle(2);
}
void qLOMVIL::onL2KnopaClickEvent() {
    level2Toggle(3);
}
void qLOMVIL::onL2KnoppClickEvent() {
    level2Toggle(4);
}
void qLOMVIL::onL2Knope2ClickEvent() {
    level2Toggle(5);
}

void qLOMVIL::level2Toggle(std::size_t letter) {
    sound_klikklak.play();
    LetterRow row = letterRow();
    if (LetterToggles::toggle(row, letter)) {
        level2succes();
    }
}

void qLOMVIL::level2succes() {
    disarmEach(LETTERS);
    gameState = STATE_LEVEL_UP;
}

// Level 3: the keys 1 to 6 type into a window of six.

void qLOMVIL::setUpLevel3() {
    codestring.clear();
    showLetters(spelscherm.get(), "off");
    const Handler handlers[] = {&qLOMVIL::onL3Knop1ClickEvent, &qLOMVIL::onL3Knop2ClickEvent,
                                &qLOMVIL::onL3Knop3ClickEvent, &qLOMVIL::onL3Knop4ClickEvent,
                                &qLOMVIL::onL3Knop5ClickEvent, &qLOMVIL::onL3Knop6ClickEvent};
    armEach(LEVEL3_KEYS, handlers);
}

void qLOMVIL::onL3Knop1ClickEvent() {
    codeWindowKey("knop1", "1", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}
void qLOMVIL::onL3Knop2ClickEvent() {
    codeWindowKey("knop2", "2", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}
void qLOMVIL::onL3Knop3ClickEvent() {
    codeWindowKey("knop3", "3", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}
void qLOMVIL::onL3Knop4ClickEvent() {
    codeWindowKey("knop4", "4", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}
void qLOMVIL::onL3Knop5ClickEvent() {
    codeWindowKey("knop5", "5", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}
void qLOMVIL::onL3Knop6ClickEvent() {
    codeWindowKey("knop6", "6", LEVEL3_ANSWER, &qLOMVIL::level3succes);
}

void qLOMVIL::level3succes() {
    codeWindowSolved(LEVEL3_KEYS);
}

// Level 4: knop1 walks the letters, knop2 locks the selected one.

void qLOMVIL::setUpLevel4() {
    laatste = LockInLetters::NONE;
    resetLitMarks();
    for (bool* mark : lockMarks()) {
        *mark = false;
    }
    showLetters(spelscherm.get(), "off");
    arm(spelPart("knop1"), engine::PointerType::Down, &qLOMVIL::onL4Knop1ClickEvent);
    arm(spelPart("knop2"), engine::PointerType::Down, &qLOMVIL::onL4Knop2ClickEvent);
}

void qLOMVIL::onL4Knop1ClickEvent() {
    pressKey("knop1");
    LetterRow row = letterRow();
    LockInLetters::selectNext(row, laatste);
    if (row.allLit()) {
        level4succes();
    }
}

void qLOMVIL::onL4Knop2ClickEvent() {
    pressKey("knop2");
    LetterRow row = letterRow();
    LockInLetters::lockSelected(row, laatste);
    if (row.allLit()) {
        level4succes();
    }
}

void qLOMVIL::level4succes() {
    disarm(spelPart("knop1"));
    disarm(spelPart("knop2"));
    gameState = STATE_LEVEL_UP;
}

// Level 5: the keys f, i, v, e type into a window of four; the bar's bird counts along.

void qLOMVIL::setUpLevel5() {
    if (auto* bird = barPart("vogel")) {
        bird->visible = true;
    }
    codestring.clear();
    showLetters(spelscherm.get(), "off");
    const Handler handlers[] = {&qLOMVIL::onL5KnopfClickEvent, &qLOMVIL::onL5KnopiClickEvent,
                                &qLOMVIL::onL5KnopvClickEvent, &qLOMVIL::onL5KnopeClickEvent};
    armEach(LEVEL5_KEYS, handlers);
}

void qLOMVIL::onL5KnopfClickEvent() {
    codeWindowKey("knopf", "f", LEVEL5_ANSWER, &qLOMVIL::level5succes);
}
void qLOMVIL::onL5KnopiClickEvent() {
    codeWindowKey("knopi", "i", LEVEL5_ANSWER, &qLOMVIL::level5succes);
}
void qLOMVIL::onL5KnopvClickEvent() {
    codeWindowKey("knopv", "v", LEVEL5_ANSWER, &qLOMVIL::level5succes);
}
void qLOMVIL::onL5KnopeClickEvent() {
    codeWindowKey("knope", "e", LEVEL5_ANSWER, &qLOMVIL::level5succes);
}

void qLOMVIL::level5succes() {
    codeWindowSolved(LEVEL5_KEYS);
}
