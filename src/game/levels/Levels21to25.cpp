// Levels 21 to 25: the pointer swung wide, the segment displays "2 2", the letters that flip their
// neighbours only, the code window "newnews" and the combination wheels 1-9-5.
#include "art/rooms/Levels21to25Art.h"
#include "game/puzzles/CodeWindowControls.h"
#include "game/puzzles/NeighbourToggleControls.h"
#include "game/puzzles/PointerSwingControls.h"
#include "game/puzzles/SegmentDisplayControls.h"
#include "game/puzzles/WheelControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels21to25Art;
// Sets up five rooms as plain functions that work on one shared qLOMVIL object and hands them out
// as a table through rooms(). An entry holds the room number, a set-up function and pairs of a
// control with its handler; level 21 has a step function instead of controls. Click handlers keep
// no state: they pass the control's position or character, the room's answer and its success
// function to the shared puzzle controls. Puzzle state lives in the shared object, so a set-up has
// to clear it before the first press.
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Room 22's bars by display and bar number, both from 1.
const char* segment(std::size_t display, std::size_t bar) {
    return SegmentDisplayArt::segmentPath(display, bar);
}

// Level 21: sixty wide swings of the pointer, a letter for every ten.

void level21succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel21(qLOMVIL& c) {
    // level21Step does nothing while this flag is true, so a second visit with the flag left set
    // would never follow the pointer.
    c.level21done = false;
    PointerSwingControls::start(c);
}

void level21Step(qLOMVIL& c) {
    if (!c.level21done) {
        // The flag goes in together with the success function because this step never sets it
        // itself. Once it is true, the guard above stops later steps from following the pointer,
        // and so from reporting success again.
        PointerSwingControls::follow(c, c.level21done, level21succes);
    }
}

// Level 22: both displays read 2.

const SegmentDisplays::Reading LEVEL22_TARGET = SegmentDisplays::reading("22");

void level22succes(qLOMVIL& c) {
    // This room is played on bars and not on the letters, so the letters are switched on here
    // before the room ends.
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel22(qLOMVIL& c) {
    SegmentDisplayControls::reset(c, LEVEL22_TARGET);
}

// The two digits in a handler's name are the display and the bar, and the press passes them in
// that order. Bars start again at 1 on the second display, so l2p1 is display 2, bar 1.
void onL22Knopl1p1ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 1, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p2ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 2, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p3ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 3, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p4ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 4, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p5ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 5, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p6ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 6, LEVEL22_TARGET, level22succes);
}
void onL22Knopl1p7ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 1, 7, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p1ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 1, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p2ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 2, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p3ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 3, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p4ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 4, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p5ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 5, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p6ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 6, LEVEL22_TARGET, level22succes);
}
void onL22Knopl2p7ClickEvent(qLOMVIL& c) {
    SegmentDisplayControls::press(c, 2, 7, LEVEL22_TARGET, level22succes);
}

// Level 23: a press flips the letters beside the pressed one and leaves the pressed one as it is.

const NeighbourToggles::Wiring LEVEL23_WIRING = {NeighbourToggles::rowNeighbours(), false};

void level23succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel23(qLOMVIL& c) {
    // The lit marks sit in the shared object and other rooms play on them too, so marks left from
    // another room would change the starting position.
    c.resetLitMarks();
}

void onL23KnopeClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 0, LEVEL23_WIRING, level23succes);
}
void onL23KnopsClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 1, LEVEL23_WIRING, level23succes);
}
void onL23KnopcClickEvent(qLOMVIL& c) {
    // The number is the letter's place in LETTERS, from 0. C at 2 has S at 1 and A at 3 beside it:
    // those two flip, and C stays because the wiring's second value is false.
    NeighbourToggleControls::press(c, 2, LEVEL23_WIRING, level23succes);
}
void onL23KnopaClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 3, LEVEL23_WIRING, level23succes);
}
void onL23KnoppClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 4, LEVEL23_WIRING, level23succes);
}
void onL23Knope2ClickEvent(qLOMVIL& c) {
    NeighbourToggleControls::press(c, 5, LEVEL23_WIRING, level23succes);
}

// Level 24: the compass keys n, w, e, s type into a window of seven.

const std::string LEVEL24_ANSWER = "newnews";

void level24succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

void setUpLevel24(qLOMVIL& c) {
    // Typed text is kept in the shared object, so characters left by another code room would
    // otherwise still be there at the first key.
    c.codestring.clear();
}

void onL24Knop1ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL24_KEYS[0], "n", LEVEL24_ANSWER, level24succes);
}
void onL24Knop2ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL24_KEYS[1], "w", LEVEL24_ANSWER, level24succes);
}
void onL24Knop3ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL24_KEYS[2], "e", LEVEL24_ANSWER, level24succes);
}
void onL24Knop4ClickEvent(qLOMVIL& c) {
    // The answer runs n, e, w, n, e, w, s, so s is needed once, as the last of the seven
    // characters.
    CodeWindowControls::key(c, LEVEL24_KEYS[3], "s", LEVEL24_ANSWER, level24succes);
}

// Level 25: three number wheels that open at 1, 9, 5.

const CombinationWheels::Combination LEVEL25_LOCK = {CombinationWheels::DIGITS, {1, 9, 5}};

void level25succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel25(qLOMVIL& c) {
    WheelControls::reset(c, LEVEL25_LOCK);
}

void onL25Knop1ClickEvent(qLOMVIL& c) {
    // The wheel number counts from 0 and picks the digit in the lock: wheel 0 has to stand at 1,
    // wheel 1 at 9 and wheel 2 at 5.
    WheelControls::turn(c, LEVEL25_WHEELS[0], 0, LEVEL25_LOCK, level25succes);
}
void onL25Knop2ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL25_WHEELS[1], 1, LEVEL25_LOCK, level25succes);
}
void onL25Knop3ClickEvent(qLOMVIL& c) {
    WheelControls::turn(c, LEVEL25_WHEELS[2], 2, LEVEL25_LOCK, level25succes);
}
} // namespace

namespace Levels21to25 {
const std::vector<Room>& rooms() {
    // A static local is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const std::vector<Room> list = {
        {21, setUpLevel21, {}, level21Step},
        {22,
         setUpLevel22,
         {{segment(1, 1), onL22Knopl1p1ClickEvent},
          {segment(1, 2), onL22Knopl1p2ClickEvent},
          {segment(1, 3), onL22Knopl1p3ClickEvent},
          {segment(1, 4), onL22Knopl1p4ClickEvent},
          {segment(1, 5), onL22Knopl1p5ClickEvent},
          {segment(1, 6), onL22Knopl1p6ClickEvent},
          {segment(1, 7), onL22Knopl1p7ClickEvent},
          {segment(2, 1), onL22Knopl2p1ClickEvent},
          {segment(2, 2), onL22Knopl2p2ClickEvent},
          {segment(2, 3), onL22Knopl2p3ClickEvent},
          {segment(2, 4), onL22Knopl2p4ClickEvent},
          {segment(2, 5), onL22Knopl2p5ClickEvent},
          {segment(2, 6), onL22Knopl2p6ClickEvent},
          {segment(2, 7), onL22Knopl2p7ClickEvent}}},
        {23,
         setUpLevel23,
         {{LETTERS[0], onL23KnopeClickEvent},
          {LETTERS[1], onL23KnopsClickEvent},
          {LETTERS[2], onL23KnopcClickEvent},
          {LETTERS[3], onL23KnopaClickEvent},
          {LETTERS[4], onL23KnoppClickEvent},
          {LETTERS[5], onL23Knope2ClickEvent}}},
        {24,
         setUpLevel24,
         {{LEVEL24_KEYS[0], onL24Knop1ClickEvent},
          {LEVEL24_KEYS[1], onL24Knop2ClickEvent},
          {LEVEL24_KEYS[2], onL24Knop3ClickEvent},
          {LEVEL24_KEYS[3], onL24Knop4ClickEvent}}},
        {25,
         setUpLevel25,
         {{LEVEL25_WHEELS[0], onL25Knop1ClickEvent},
          {LEVEL25_WHEELS[1], onL25Knop2ClickEvent},
          {LEVEL25_WHEELS[2], onL25Knop3ClickEvent}}},
    };
    return list;
}
} // namespace Levels21to25
