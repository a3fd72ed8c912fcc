// Levels 2 to 5: letter toggles, the code windows "123456" and "five", lock-in letters.
#include "game/puzzles/CodeWindow.h"
#include "game/puzzles/LetterToggles.h"
#include "game/puzzles/LockInLetters.h"
#include "game/qLOMVIL.h"

namespace {
const std::string LEVEL3_ANSWER = "123456";
const std::string LEVEL5_ANSWER = "five";
const char* const LEVEL3_KEYS[] = {"knop1", "knop2", "knop3", "knop4", "knop5", "knop6"};
const char* const LEVEL5_KEYS[] = {"knopf", "knopi", "knopv", "knope"};
} // namespace

// Level 2: every letter is a switch; all six lit opens the door.

void qLOMVIL::setUpLevel2() {
    resetLitMarks();
    showLetters(spelscherm.get(), "off");
    using Handler = void (qLOMVIL::*)();
    const Handler handlers[] = {&qLOMVIL::onL2KnopeClickEvent, &qLOMVIL::onL2KnopsClickEvent,
                                &qLOMVIL::onL2KnopcClickEvent, &qLOMVIL::onL2KnopaClickEvent,
                                &qLOMVIL::onL2KnoppClickEvent, &qLOMVIL::onL2Knope2ClickEvent};
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        arm(spelPart(LETTERS[i]), engine::PointerType::Down, handlers[i]);
    }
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
    for (const char* letter : LETTERS) {
        disarm(spelPart(letter));
    }
    gameState = STATE_LEVEL_UP;
}

// Level 3: the keys 1 to 6 type into a window of six.

void qLOMVIL::setUpLevel3() {
    codestring.clear();
    showLetters(spelscherm.get(), "off");
    using Handler = void (qLOMVIL::*)();
    const Handler handlers[] = {&qLOMVIL::onL3Knop1ClickEvent, &qLOMVIL::onL3Knop2ClickEvent,
                                &qLOMVIL::onL3Knop3ClickEvent, &qLOMVIL::onL3Knop4ClickEvent,
                                &qLOMVIL::onL3Knop5ClickEvent, &qLOMVIL::onL3Knop6ClickEvent};
    for (std::size_t i = 0; i < std::size(LEVEL3_KEYS); ++i) {
        arm(spelPart(LEVEL3_KEYS[i]), engine::PointerType::Down, handlers[i]);
    }
}

void qLOMVIL::onL3Knop1ClickEvent() {
    level3Key("knop1", "1");
}
void qLOMVIL::onL3Knop2ClickEvent() {
    level3Key("knop2", "2");
}
void qLOMVIL::onL3Knop3ClickEvent() {
    level3Key("knop3", "3");
}
void qLOMVIL::onL3Knop4ClickEvent() {
    level3Key("knop4", "4");
}
void qLOMVIL::onL3Knop5ClickEvent() {
    level3Key("knop5", "5");
}
void qLOMVIL::onL3Knop6ClickEvent() {
    level3Key("knop6", "6");
}

void qLOMVIL::level3Key(const char* key, const char* character) {
    pressKey(key);
    if (CodeWindow::enter(codestring, character, LEVEL3_ANSWER)) {
        level3succes();
    }
}

void qLOMVIL::level3succes() {
    for (const char* key : LEVEL3_KEYS) {
        disarm(spelPart(key));
    }
    showLetters(spelscherm.get(), "on");
    gameState = STATE_LEVEL_UP;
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
    using Handler = void (qLOMVIL::*)();
    const Handler handlers[] = {&qLOMVIL::onL5KnopfClickEvent, &qLOMVIL::onL5KnopiClickEvent,
                                &qLOMVIL::onL5KnopvClickEvent, &qLOMVIL::onL5KnopeClickEvent};
    for (std::size_t i = 0; i < std::size(LEVEL5_KEYS); ++i) {
        arm(spelPart(LEVEL5_KEYS[i]), engine::PointerType::Down, handlers[i]);
    }
}

void qLOMVIL::onL5KnopfClickEvent() {
    level5Key("knopf", "f");
}
void qLOMVIL::onL5KnopiClickEvent() {
    level5Key("knopi", "i");
}
void qLOMVIL::onL5KnopvClickEvent() {
    level5Key("knopv", "v");
}
void qLOMVIL::onL5KnopeClickEvent() {
    level5Key("knope", "e");
}

void qLOMVIL::level5Key(const char* key, const char* character) {
    pressKey(key);
    if (CodeWindow::enter(codestring, character, LEVEL5_ANSWER)) {
        level5succes();
    }
}

void qLOMVIL::level5succes() {
    for (const char* key : LEVEL5_KEYS) {
        disarm(spelPart(key));
    }
    showLetters(spelscherm.get(), "on");
    gameState = STATE_LEVEL_UP;
}
