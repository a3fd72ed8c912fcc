// Levels 26 to 30: the word "seepac" on the letters, four in a row on the fourth key, the lamp charged
// by the hold button, the wheels 0-4-0, and the counting key with its switch.
#include "art/HoldButtonArt.h"
#include "art/rooms/Levels26to30Art.h"
#include "game/puzzles/ChargedLamp.h"
#include "game/puzzles/HoldButtonControls.h"
#include "game/puzzles/KnockControls.h"
#include "game/puzzles/LetterSelectorControls.h"
#include "game/puzzles/LetterToggleControls.h"
#include "game/puzzles/SpelledWordControls.h"
#include "game/puzzles/WheelControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels26to30Art;
// Sets up five rooms whose handlers pass presses to shared puzzle controls and whose progress is
// kept in the shared qLOMVIL object. Several rooms reuse the same fields there, such as
// codestring, teller and the lit marks, so a set-up must run before its room's handlers. Most
// puzzles report success through a function passed in, while level 27 tests a returned result
// itself. Level 28 also runs between presses: its step function updates the lamp that decides
// whether a letter press counts.
constexpr const auto& LETTERS = qLOMVIL::LETTERS;
constexpr const char* KNOPHOLD = HoldButtonArt::INSTANCE;

// Level 26: the word "seepac" spelled on the letters, either E first; each letter lights itself.

const std::string LEVEL26_WORD = "seepac";

void level26succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel26(qLOMVIL& c) {
    // The text spelled so far and the lit marks are separate state. Clearing only one would let
    // the lights and the spelling start out of step.
    c.codestring.clear();
    c.resetLitMarks();
}

// Letters are passed by place and not by character, because E stands at both 0 and 5. The word can
// be spelled as 1, 0, 5, 4, 3, 2 or as 1, 5, 0, 4, 3, 2.
void onL26KnopeClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 0, LEVEL26_WORD, level26succes);
}
void onL26KnopsClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 1, LEVEL26_WORD, level26succes);
}
void onL26KnopcClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 2, LEVEL26_WORD, level26succes);
}
void onL26KnopaClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 3, LEVEL26_WORD, level26succes);
}
void onL26KnoppClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 4, LEVEL26_WORD, level26succes);
}
void onL26Knope2ClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 5, LEVEL26_WORD, level26succes);
}

// Level 27: the fourth key four times in a row; any other key starts the count again.

constexpr int LEVEL27_RUN = 4;

void level27succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel27(qLOMVIL& c) {
    // Level 36 counts its knocks in the same field, so a count left over would shorten the run
    // needed here.
    c.telklik = 0;
}

void onL27Knop1ClickEvent(qLOMVIL& c) {
    KnockControls::breakRun(c, LEVEL27_KEYS[0]);
}
void onL27Knop2ClickEvent(qLOMVIL& c) {
    KnockControls::breakRun(c, LEVEL27_KEYS[1]);
}
void onL27Knop3ClickEvent(qLOMVIL& c) {
    KnockControls::breakRun(c, LEVEL27_KEYS[2]);
}
void onL27Knop4ClickEvent(qLOMVIL& c) {
    // The result is true when this press completes the run, and the handler then ends the room
    // itself. After three presses of this key and one of another, four new presses are needed, not
    // one.
    if (KnockControls::knockKey(c, LEVEL27_KEYS[3], LEVEL27_RUN)) {
        level27succes(c);
    }
}
void onL27Knop5ClickEvent(qLOMVIL& c) {
    KnockControls::breakRun(c, LEVEL27_KEYS[4]);
}
void onL27Knop6ClickEvent(qLOMVIL& c) {
    KnockControls::breakRun(c, LEVEL27_KEYS[5]);
}

// Level 28: holding the button charges the lamp; the letters switch only while it burns.

void level28succes(qLOMVIL& c) {
    // The step function returns at once while this is true, so the lamp is no longer updated after
    // the room is solved.
    c.level28done = true;
    c.roomSolved();
}

void setUpLevel28(qLOMVIL& c) {
    c.lampon = false;
    c.tellamp = 0;
    c.resetLitMarks();
    // showLamp is given only the shared object, so lampon has to be set before this call for the
    // lamp to match it.
    LetterToggleControls::showLamp(c);
    c.level28done = false;
    c.teller = 0;
    HoldButtonControls::release(c);
}

void level28Step(qLOMVIL& c) {
    if (c.level28done) {
        return;
    }
    // The result replaces lampon at each step, so a value written to it elsewhere lasts only until
    // the next step. The button state and both counters go in together to decide whether the lamp
    // burns.
    c.lampon = ChargedLamp::tick(c.mousedown, c.teller, c.tellamp);
    LetterToggleControls::showLamp(c);
}

void onL28KnopholdDownEvent(qLOMVIL& c) {
    HoldButtonControls::press(c);
}
void onL28KnopholdUpEvent(qLOMVIL& c) {
    HoldButtonControls::release(c);
}
// When the pointer slides off a held button, the later mouse release no longer reaches it. Letting
// go here keeps the button from staying pressed and charging the lamp.
void onL28KnopholdOutEvent(qLOMVIL& c) {
    HoldButtonControls::release(c);
}

void onL28KnopeClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 0, level28succes);
}
void onL28KnopsClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 1, level28succes);
}
void onL28KnopcClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 2, level28succes);
}
void onL28KnopaClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 3, level28succes);
}
void onL28KnoppClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 4, level28succes);
}
void onL28Knope2ClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 5, level28succes);
}

// Level 29: three number wheels that open at 0, 4, 0.

const CombinationWheels::Combination LEVEL29_LOCK = {CombinationWheels::DIGITS, {0, 4, 0}};

void level29succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel29(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL29_LOCK);
}

void onL29Knop1ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL29_WHEELS[0], 0, LEVEL29_LOCK, level29succes);
}
void onL29Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL29_WHEELS[1], 1, LEVEL29_LOCK, level29succes);
}
// The first and third wheels both open at 0, so the wheel number and not the digit tells them
// apart.
void onL29Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL29_WHEELS[2], 2, LEVEL29_LOCK, level29succes);
}

// Level 30: presses of one key count on to a letter, the switch flips it and the count starts again.

constexpr auto LEVEL30_PICK = LetterSelector::AfterSwitch::DropPick;

void level30succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel30(qLOMVIL& c) {
    // The counter is passed by the room, and reset, countOn and flip must all get the same one.
    // Level 28 uses teller for its charge, so a value may be left in it on entry.
    LetterSelectorControls::reset(c, c.teller);
}

void onL30Knop1ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::countOn(c, LEVEL30_SELECTOR, c.teller);
}
void onL30Knop2ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::flip(c, LEVEL30_SWITCH, c.teller, LEVEL30_PICK, level30succes);
}
} // namespace

namespace Levels26to30 {
const std::vector<Room>& rooms() {
    using engine::PointerType;
    // Level 28 lists its button three times, since press, release and leaving each need a handler;
    // the press entry names no pointer type.
    static const std::vector<Room> list = {
        {26,
         setUpLevel26,
         {{LETTERS[0], onL26KnopeClickEvent},
          {LETTERS[1], onL26KnopsClickEvent},
          {LETTERS[2], onL26KnopcClickEvent},
          {LETTERS[3], onL26KnopaClickEvent},
          {LETTERS[4], onL26KnoppClickEvent},
          {LETTERS[5], onL26Knope2ClickEvent}}},
        {27,
         setUpLevel27,
         {{LEVEL27_KEYS[0], onL27Knop1ClickEvent},
          {LEVEL27_KEYS[1], onL27Knop2ClickEvent},
          {LEVEL27_KEYS[2], onL27Knop3ClickEvent},
          {LEVEL27_KEYS[3], onL27Knop4ClickEvent},
          {LEVEL27_KEYS[4], onL27Knop5ClickEvent},
          {LEVEL27_KEYS[5], onL27Knop6ClickEvent}}},
        {28,
         setUpLevel28,
         {{KNOPHOLD, onL28KnopholdDownEvent},
          {KNOPHOLD, onL28KnopholdUpEvent, PointerType::Up},
          {KNOPHOLD, onL28KnopholdOutEvent, PointerType::Out},
          {LETTERS[0], onL28KnopeClickEvent},
          {LETTERS[1], onL28KnopsClickEvent},
          {LETTERS[2], onL28KnopcClickEvent},
          {LETTERS[3], onL28KnopaClickEvent},
          {LETTERS[4], onL28KnoppClickEvent},
          {LETTERS[5], onL28Knope2ClickEvent}},
         level28Step},
        {29,
         setUpLevel29,
         {{LEVEL29_WHEELS[0], onL29Knop1ClickEvent},
          {LEVEL29_WHEELS[1], onL29Knop2ClickEvent},
          {LEVEL29_WHEELS[2], onL29Knop3ClickEvent}}},
        {30,
         setUpLevel30,
         {{LEVEL30_SELECTOR, onL30Knop1ClickEvent}, {LEVEL30_SWITCH, onL30Knop2ClickEvent}}},
    };
    return list;
}
} // namespace Levels26to30
