// Levels 31 to 35: the code window "wesee", the combination wheels 4-2-7, the letters with links of
// their own, the walking light from home E and the code window "ottffssent".
#include "art/rooms/Levels31to35Art.h"
#include "game/puzzles/CodeWindowControls.h"
#include "game/puzzles/NeighbourToggleControls.h"
#include "game/puzzles/WalkingLightControls.h"
#include "game/puzzles/WheelControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels31to35Art;
// Sets up five rooms of four kinds: typed codes in levels 31 and 35, number wheels, linked letters
// and a walking light. A press goes from the table in rooms() to a small handler, which adds the
// room's own constants and success function and passes the work to the shared controls. The rooms
// differ mainly in those constants, so changing an answer or a wiring changes the puzzle without
// touching the handlers.
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Level 31: the compass keys n, w, e, s type into a window of five.

const std::string LEVEL31_ANSWER = "wesee";

void level31succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

void setUpLevel31(qLOMVIL& c) {
    // The code rooms share this string, so text typed in one of them has to be gone before the
    // next one starts.
    c.codestring.clear();
}

// The answer w, e, s, e, e holds no n, so this key is never part of the right code.
void onL31Knop1ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL31_KEYS[0], "n", LEVEL31_ANSWER, level31succes);
}
void onL31Knop2ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL31_KEYS[1], "w", LEVEL31_ANSWER, level31succes);
}
void onL31Knop3ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL31_KEYS[2], "e", LEVEL31_ANSWER, level31succes);
}
void onL31Knop4ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL31_KEYS[3], "s", LEVEL31_ANSWER, level31succes);
}

// Level 32: three number wheels that open at 4, 2, 7.

const CombinationWheels::Combination LEVEL32_LOCK = {CombinationWheels::DIGITS, {4, 2, 7}};

void level32succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel32(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL32_LOCK);
}

// Wheel 0 is matched with the first digit, 4, wheel 1 with 2 and wheel 2 with 7; the number passed
// must fit the wheel's place in LEVEL32_WHEELS.
void onL32Knop1ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL32_WHEELS[0], 0, LEVEL32_LOCK, level32succes);
}
void onL32Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL32_WHEELS[1], 1, LEVEL32_LOCK, level32succes);
}
void onL32Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL32_WHEELS[2], 2, LEVEL32_LOCK, level32succes);
}

// Level 33: a letter flips itself and the letters tied to it: E-C, C-P, S-A and A-second E.

const NeighbourToggles::Wiring LEVEL33_WIRING = {{{{2}, {3}, {0, 4}, {1, 5}, {2}, {3}}}};

void level33succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel33(qLOMVIL& c) {
    c.resetLitMarks();
}

// The wiring has one list per letter, in the order of LETTERS. The list at 0 is {2}, so this press
// flips the first E and C.
void onL33KnopeClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 0, LEVEL33_WIRING, level33succes);
}
void onL33KnopsClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 1, LEVEL33_WIRING, level33succes);
}
// The links run both ways and form two separate groups, 0-2-4 and 1-3-5, so a press in one never
// changes the other. C at 2 flips its whole group, A at 3 the other, and one press of each turns
// all six letters over once.
void onL33KnopcClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 2, LEVEL33_WIRING, level33succes);
}
void onL33KnopaClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 3, LEVEL33_WIRING, level33succes);
}
void onL33KnoppClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 4, LEVEL33_WIRING, level33succes);
}
void onL33Knope2ClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 5, LEVEL33_WIRING, level33succes);
}

// Level 34: the light walks from its home on E and leaves lit letters behind.

constexpr WalkingLight LEVEL34_LIGHT{0};

void level34succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel34(qLOMVIL& c) {
    WalkingLightControls::reset(c);
}

// Both home and walk get the success function, so either kind of press can finish the room. The
// light's 0 is its home letter, the first E in LETTERS.
void onL34Knop1ClickEvent(qLOMVIL& c) {
    WalkingLightControls::home(c, LEVEL34_HOME_KEY, LEVEL34_LIGHT, level34succes);
}
void onL34Knop2ClickEvent(qLOMVIL& c) {
    WalkingLightControls::walk(c, LEVEL34_LEFT_KEY, LEVEL34_LIGHT, WalkingLight::Step::Left, level34succes);
}
void onL34Knop3ClickEvent(qLOMVIL& c) {
    WalkingLightControls::walk(c, LEVEL34_RIGHT_KEY, LEVEL34_LIGHT, WalkingLight::Step::Right, level34succes);
}

// Level 35: six lettered keys type into a window of ten.

const std::string LEVEL35_ANSWER = "ottffssent";

void level35succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

void setUpLevel35(qLOMVIL& c) {
    c.codestring.clear();
}

void onL35KnopoClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[0], "o", LEVEL35_ANSWER, level35succes);
}
// The answer needs t three times, as its second, third and tenth character, so the last key of the
// code is this one and not n.
void onL35KnoptClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[1], "t", LEVEL35_ANSWER, level35succes);
}
void onL35KnopfClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[2], "f", LEVEL35_ANSWER, level35succes);
}
void onL35KnopsClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[3], "s", LEVEL35_ANSWER, level35succes);
}
void onL35KnopeClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[4], "e", LEVEL35_ANSWER, level35succes);
}
void onL35KnopnClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL35_KEYS[5], "n", LEVEL35_ANSWER, level35succes);
}
} // namespace

namespace Levels31to35 {
const std::vector<Room>& rooms() {
    // The handlers carry fixed positions and characters, so an entry paired with the wrong handler
    // still compiles but plays as another control. The table itself is built once, on the first
    // call.
    static const std::vector<Room> list = {
        {31,
         setUpLevel31,
         {{LEVEL31_KEYS[0], onL31Knop1ClickEvent},
          {LEVEL31_KEYS[1], onL31Knop2ClickEvent},
          {LEVEL31_KEYS[2], onL31Knop3ClickEvent},
          {LEVEL31_KEYS[3], onL31Knop4ClickEvent}}},
        {32,
         setUpLevel32,
         {{LEVEL32_WHEELS[0], onL32Knop1ClickEvent},
          {LEVEL32_WHEELS[1], onL32Knop2ClickEvent},
          {LEVEL32_WHEELS[2], onL32Knop3ClickEvent}}},
        {33,
         setUpLevel33,
         {{LETTERS[0], onL33KnopeClickEvent},
          {LETTERS[1], onL33KnopsClickEvent},
          {LETTERS[2], onL33KnopcClickEvent},
          {LETTERS[3], onL33KnopaClickEvent},
          {LETTERS[4], onL33KnoppClickEvent},
          {LETTERS[5], onL33Knope2ClickEvent}}},
        {34,
         setUpLevel34,
         {{LEVEL34_HOME_KEY, onL34Knop1ClickEvent},
          {LEVEL34_LEFT_KEY, onL34Knop2ClickEvent},
          {LEVEL34_RIGHT_KEY, onL34Knop3ClickEvent}}},
        {35,
         setUpLevel35,
         {{LEVEL35_KEYS[0], onL35KnopoClickEvent},
          {LEVEL35_KEYS[1], onL35KnoptClickEvent},
          {LEVEL35_KEYS[2], onL35KnopfClickEvent},
          {LEVEL35_KEYS[3], onL35KnopsClickEvent},
          {LEVEL35_KEYS[4], onL35KnopeClickEvent},
          {LEVEL35_KEYS[5], onL35KnopnClickEvent}}},
    };
    return list;
}
} // namespace Levels31to35
