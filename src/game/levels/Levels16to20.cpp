// Levels 16 to 20: the letter wheels E-S-C-A-P-E, the colour cycle to yellow, the hold button, the
// letter selector with its switch, and the letter wheels T-W-E-N-T-Y.
#include "art/HoldButtonArt.h"
#include "art/rooms/Levels16to20Art.h"
#include "game/puzzles/ColourCycleControls.h"
#include "game/puzzles/CounterLadderControls.h"
#include "game/puzzles/HoldButtonControls.h"
#include "game/puzzles/LetterSelectorControls.h"
#include "game/puzzles/WheelControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels16to20Art;
constexpr const auto& LETTERS = qLOMVIL::LETTERS;
// One name for the hold button, because three bindings in rooms() must all reach the same control.
constexpr const char* KNOPHOLD = HoldButtonArt::INSTANCE;

// Level 16: six letter wheels that open at E, S, C, A, P, E.

const CombinationWheels::Combination LEVEL16_LOCK = CombinationWheels::spelling("ESCAPE");

// Switches the letters on before the room is reported solved, since the presses in this room go to
// the wheels and not to the letters.
void level16succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

// Reset and turn must get the same lock, or the wheels would start under one combination and be
// tested against another.
void setUpLevel16(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL16_LOCK);
}

// The wheel's name and its index go together: the index is the place in "ESCAPE", so wheel 0
// belongs to the first E and wheel 2 to the C.
void onL16Knop1ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[0], 0, LEVEL16_LOCK, level16succes);
}
void onL16Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[1], 1, LEVEL16_LOCK, level16succes);
}
void onL16Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[2], 2, LEVEL16_LOCK, level16succes);
}
void onL16Knop4ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[3], 3, LEVEL16_LOCK, level16succes);
}
void onL16Knop5ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[4], 4, LEVEL16_LOCK, level16succes);
}
// Wheel 5 carries the closing E. It has its own index, so turning wheel 0 to E does not settle it.
void onL16Knop6ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[5], 5, LEVEL16_LOCK, level16succes);
}

// Level 17: each letter steps through four colours in its own order until all are yellow.

const ColourCycle::Orders LEVEL17_ORDERS = {{
    {{"offm", "my", "yon", "onm"}, 2},
    {{"offon", "onb", "by", "yon"}, 3},
    {{"offb", "bon", "ony", "yb"}, 3},
    {{"offm", "my", "yon", "onm"}, 2},
    {{"offb", "bm", "my", "yb"}, 3},
    {{"offm", "mon", "ony", "ym"}, 3},
}};

void level17succes(qLOMVIL& c) {
    c.roomSolved();
}

// Clears what an earlier colour room may have left in the controller before the first press.
void setUpLevel17(qLOMVIL& c) {
    ColourCycleControls::reset(c);
}

// The index selects both the letter and its row in LEVEL17_ORDERS. Letters 0 and 3 have equal
// rows, yet each is passed by its own index.
void onL17KnopeClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 0, LEVEL17_ORDERS, level17succes);
}
void onL17KnopsClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 1, LEVEL17_ORDERS, level17succes);
}
void onL17KnopcClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 2, LEVEL17_ORDERS, level17succes);
}
void onL17KnopaClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 3, LEVEL17_ORDERS, level17succes);
}
void onL17KnoppClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 4, LEVEL17_ORDERS, level17succes);
}
void onL17Knope2ClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 5, LEVEL17_ORDERS, level17succes);
}

// Level 18: the letters light one by one while the button is held down.

void level18succes(qLOMVIL& c) {
    // The climb that solves the room runs while the button is held, so the button is shown
    // released here without waiting for the pointer to let go.
    HoldButtonControls::showReleased(c);
    c.roomSolved();
}

// The done flag must be false or level18Step would return at once, and teller is zeroed because
// other rooms count with it too. Calling release starts the room in the same state as letting the
// button go.
void setUpLevel18(qLOMVIL& c) {
    c.level18done = false;
    c.teller = 0;
    HoldButtonControls::release(c);
}

// The pointer handlers only press or release the button; the letters move here, one call per step.
// Holding climbs and letting go falls, so a short press loses ground again. Once level18done is
// set, the step returns first, so the solved row can neither fall back nor report success twice.
void level18Step(qLOMVIL& c) {
    if (c.level18done) {
        return;
    }
    if (c.mousedown) {
        CounterLadderControls::climb(c, c.level18done, level18succes);
    } else {
        CounterLadderControls::fall(c);
    }
}

void onL18KnopholdDownEvent(qLOMVIL& c) {
    HoldButtonControls::press(c);
}
void onL18KnopholdUpEvent(qLOMVIL& c) {
    HoldButtonControls::release(c);
}
// Leaving the button counts as letting go. Without this, a pointer released elsewhere might send
// no Up event to the button, and the letters would go on climbing with nothing held.
void onL18KnopholdOutEvent(qLOMVIL& c) {
    HoldButtonControls::release(c);
}

// Level 19: a key under each letter picks it; the switch flips the picked letter and keeps the pick.

constexpr auto LEVEL19_PICK = LetterSelector::AfterSwitch::KeepPick;

void level19succes(qLOMVIL& c) {
    c.roomSolved();
}

// The pick is kept in laatste, which reset, pick and flip all receive; passing another field to
// one of them would separate the keys from the switch.
void setUpLevel19(qLOMVIL& c) {
    LetterSelectorControls::reset(c, c.laatste);
}

// Picks count from 1 while the selector array counts from 0, so LEVEL19_SELECTORS[2] picks letter
// 3.
void onL19Knop1ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[0], c.laatste, 1);
}
void onL19Knop2ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[1], c.laatste, 2);
}
void onL19Knop3ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[2], c.laatste, 3);
}
void onL19Knop4ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[3], c.laatste, 4);
}
void onL19Knop5ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[4], c.laatste, 5);
}
void onL19Knop6ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::pick(c, LEVEL19_SELECTORS[5], c.laatste, 6);
}
// Only the switch receives level19succes: picking a letter cannot end the room, flipping one can.
void onL19Knop7ClickEvent(qLOMVIL& c) {
    LetterSelectorControls::flip(c, LEVEL19_SWITCH, c.laatste, LEVEL19_PICK, level19succes);
}

// Level 20: six letter wheels that open at T, W, E, N, T, Y.

const CombinationWheels::Combination LEVEL20_LOCK = CombinationWheels::spelling("TWENTY");

void level20succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel20(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL20_LOCK);
}

// The wheels are the same names as in level 16, and the lock alone tells the rooms apart. Wheel 4
// must show T here, the fifth letter of "TWENTY", but P in level 16.
void onL20Knop1ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[0], 0, LEVEL20_LOCK, level20succes);
}
void onL20Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[1], 1, LEVEL20_LOCK, level20succes);
}
void onL20Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[2], 2, LEVEL20_LOCK, level20succes);
}
void onL20Knop4ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[3], 3, LEVEL20_LOCK, level20succes);
}
void onL20Knop5ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[4], 4, LEVEL20_LOCK, level20succes);
}
void onL20Knop6ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LETTER_WHEELS[5], 5, LEVEL20_LOCK, level20succes);
}
} // namespace

namespace Levels16to20 {
const std::vector<Room>& rooms() {
    using engine::PointerType;
    // A binding without a pointer type takes the default, so only Up and Out are named for the
    // hold button. Level 18 is also the only row with a step function, because its letters move
    // with time and not just on a press.
    static const std::vector<Room> list = {
        {16,
         setUpLevel16,
         {{LETTER_WHEELS[0], onL16Knop1ClickEvent},
          {LETTER_WHEELS[1], onL16Knop2ClickEvent},
          {LETTER_WHEELS[2], onL16Knop3ClickEvent},
          {LETTER_WHEELS[3], onL16Knop4ClickEvent},
          {LETTER_WHEELS[4], onL16Knop5ClickEvent},
          {LETTER_WHEELS[5], onL16Knop6ClickEvent}}},
        {17,
         setUpLevel17,
         {{LETTERS[0], onL17KnopeClickEvent},
          {LETTERS[1], onL17KnopsClickEvent},
          {LETTERS[2], onL17KnopcClickEvent},
          {LETTERS[3], onL17KnopaClickEvent},
          {LETTERS[4], onL17KnoppClickEvent},
          {LETTERS[5], onL17Knope2ClickEvent}}},
        {18,
         setUpLevel18,
         {{KNOPHOLD, onL18KnopholdDownEvent},
          {KNOPHOLD, onL18KnopholdUpEvent, PointerType::Up},
          {KNOPHOLD, onL18KnopholdOutEvent, PointerType::Out}},
         level18Step},
        {19,
         setUpLevel19,
         {{LEVEL19_SELECTORS[0], onL19Knop1ClickEvent},
          {LEVEL19_SELECTORS[1], onL19Knop2ClickEvent},
          {LEVEL19_SELECTORS[2], onL19Knop3ClickEvent},
          {LEVEL19_SELECTORS[3], onL19Knop4ClickEvent},
          {LEVEL19_SELECTORS[4], onL19Knop5ClickEvent},
          {LEVEL19_SELECTORS[5], onL19Knop6ClickEvent},
          {LEVEL19_SWITCH, onL19Knop7ClickEvent}}},
        {20,
         setUpLevel20,
         {{LETTER_WHEELS[0], onL20Knop1ClickEvent},
          {LETTER_WHEELS[1], onL20Knop2ClickEvent},
          {LETTER_WHEELS[2], onL20Knop3ClickEvent},
          {LETTER_WHEELS[3], onL20Knop4ClickEvent},
          {LETTER_WHEELS[4], onL20Knop5ClickEvent},
          {LETTER_WHEELS[5], onL20Knop6ClickEvent}}},
    };
    return list;
}
} // namespace Levels16to20
