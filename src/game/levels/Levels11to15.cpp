// Levels 11 to 15: the code window "eleven", the lock-in letters with a lock-all key, the combination
// wheels 4-5-3, the knocker and the neighbour toggles.
#include "art/rooms/Levels11to15Art.h"
#include "game/puzzles/CodeWindowControls.h"
#include "game/puzzles/KnockControls.h"
#include "game/puzzles/LockInControls.h"
#include "game/puzzles/NeighbourToggleControls.h"
#include "game/puzzles/WheelControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels11to15Art;
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// The keys by the letter they type, as they hang: v, e, n, l.
constexpr const char* KNOPV = LEVEL11_KEYS[0];
constexpr const char* KNOPE = LEVEL11_KEYS[1];
constexpr const char* KNOPN = LEVEL11_KEYS[2];
constexpr const char* KNOPL = LEVEL11_KEYS[3];

// Level 11: the keys e, l, v, n type into a window of six.

const std::string LEVEL11_ANSWER = "eleven";

void level11succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

void setUpLevel11(qLOMVIL& c) {
    c.codestring.clear();
}

void onL11KnopeClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, KNOPE, "e", LEVEL11_ANSWER, level11succes);
}
void onL11KnoplClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, KNOPL, "l", LEVEL11_ANSWER, level11succes);
}
void onL11KnopvClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, KNOPV, "v", LEVEL11_ANSWER, level11succes);
}
void onL11KnopnClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, KNOPN, "n", LEVEL11_ANSWER, level11succes);
}

// Level 12: a lit letter stays lit only once the padlock key has locked it.

void level12succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel12(qLOMVIL& c) {
    LockInControls::resetMarks(c);
}

void onL12Knop1ClickEvent(qLOMVIL& c) {
    LockInControls::lockAll(c, LEVEL12_LOCK_KEY);
}
void onL12KnopeClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 0, level12succes);
}
void onL12KnopsClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 1, level12succes);
}
void onL12KnopcClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 2, level12succes);
}
void onL12KnopaClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 3, level12succes);
}
void onL12KnoppClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 4, level12succes);
}
void onL12Knope2ClickEvent(qLOMVIL& c) {
    LockInControls::letter(c, 5, level12succes);
}

// Level 13: three number wheels that open at 4, 5, 3.

const CombinationWheels::Combination LEVEL13_LOCK = {CombinationWheels::DIGITS, {4, 5, 3}};

void level13succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel13(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL13_LOCK);
}

void onL13Knop1ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL13_WHEELS[0], 0, LEVEL13_LOCK, level13succes);
}
void onL13Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL13_WHEELS[1], 1, LEVEL13_LOCK, level13succes);
}
void onL13Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL13_WHEELS[2], 2, LEVEL13_LOCK, level13succes);
}

// Level 14: the third knock opens the door; the knocker's handler ends the room itself.

void setUpLevel14(qLOMVIL& c) {
    c.telklik = 0;
}

void onL14Knop1ClickEvent(qLOMVIL& c) {
    if (KnockControls::knock(c, LEVEL14_KNOCKER, 3)) {
        c.showLetters("on");
        c.roomSolved();
    }
}

// Level 15: a letter flips itself and the letters beside it; the bar's bird is back.

const NeighbourToggles::Wiring LEVEL15_WIRING = {NeighbourToggles::rowNeighbours()};

void level15succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel15(qLOMVIL& c) {
    if (auto* bird = c.barPart("vogel")) {
        bird->visible = true;
    }
    c.resetLitMarks();
}

void onL15KnopeClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 0, LEVEL15_WIRING, level15succes);
}
void onL15KnopsClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 1, LEVEL15_WIRING, level15succes);
}
void onL15KnopcClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 2, LEVEL15_WIRING, level15succes);
}
void onL15KnopaClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 3, LEVEL15_WIRING, level15succes);
}
void onL15KnoppClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 4, LEVEL15_WIRING, level15succes);
}
void onL15Knope2ClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 5, LEVEL15_WIRING, level15succes);
}
} // namespace

namespace Levels11to15 {
const std::vector<Room>& rooms() {
    static const std::vector<Room> list = {
        {11,
         setUpLevel11,
         {{KNOPE, onL11KnopeClickEvent},
          {KNOPL, onL11KnoplClickEvent},
          {KNOPV, onL11KnopvClickEvent},
          {KNOPN, onL11KnopnClickEvent}}},
        {12,
         setUpLevel12,
         {{LEVEL12_LOCK_KEY, onL12Knop1ClickEvent},
          {LETTERS[0], onL12KnopeClickEvent},
          {LETTERS[1], onL12KnopsClickEvent},
          {LETTERS[2], onL12KnopcClickEvent},
          {LETTERS[3], onL12KnopaClickEvent},
          {LETTERS[4], onL12KnoppClickEvent},
          {LETTERS[5], onL12Knope2ClickEvent}}},
        {13,
         setUpLevel13,
         {{LEVEL13_WHEELS[0], onL13Knop1ClickEvent},
          {LEVEL13_WHEELS[1], onL13Knop2ClickEvent},
          {LEVEL13_WHEELS[2], onL13Knop3ClickEvent}}},
        {14, setUpLevel14, {{LEVEL14_KNOCKER, onL14Knop1ClickEvent}}},
        {15,
         setUpLevel15,
         {{LETTERS[0], onL15KnopeClickEvent},
          {LETTERS[1], onL15KnopsClickEvent},
          {LETTERS[2], onL15KnopcClickEvent},
          {LETTERS[3], onL15KnopaClickEvent},
          {LETTERS[4], onL15KnoppClickEvent},
          {LETTERS[5], onL15Knope2ClickEvent}}},
    };
    return list;
}
} // namespace Levels11to15
