// Levels 2 to 5: letter toggles, the code windows "123456" and "five", lock-in letters.
#include "art/rooms/Levels02to05Art.h"
#include "game/puzzles/CodeWindowControls.h"
#include "game/puzzles/LetterToggleControls.h"
#include "game/puzzles/LockInControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels02to05Art;
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Level 2: every letter is a switch; all six lit opens the door.

void level2succes(qLOMVIL& c) {
    c.roomSolved();
}

// The lit marks live in the controller, not in the room, so they are cleared before the first
// press.
void setUpLevel2(qLOMVIL& c) {
    c.resetLitMarks();
}

// The index passed here must be the one under which rooms() ties the handler to LETTERS. If the
// two differ, a press on one letter acts on another.
void onL2KnopeClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 0, level2succes);
}
void onL2KnopsClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 1, level2succes);
}
void onL2KnopcClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 2, level2succes);
}
void onL2KnopaClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 3, level2succes);
}
void onL2KnoppClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 4, level2succes);
}
// The second E has index 5 and the first has 0, so the two are separate switches although they
// show the same letter.
void onL2Knope2ClickEvent(qLOMVIL& c) {
    LetterToggleControls::press(c, 5, level2succes);
}

// Level 3: the keys 1 to 6 type into a window of six.

const std::string LEVEL3_ANSWER = "123456";

void level3succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

// Level 5 uses the same codestring, so each set-up empties it; otherwise text left by another room
// could stand before the first key.
void setUpLevel3(qLOMVIL& c) {
    c.codestring.clear();
}

// Array positions count from 0 and digits from 1, so LEVEL3_KEYS[0] types "1" and LEVEL3_KEYS[5]
// types "6". The answer and the success handler go along with each key, so any of the six can be
// the one that completes the code.
void onL3Knop1ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[0], "1", LEVEL3_ANSWER, level3succes);
}
void onL3Knop2ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[1], "2", LEVEL3_ANSWER, level3succes);
}
void onL3Knop3ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[2], "3", LEVEL3_ANSWER, level3succes);
}
void onL3Knop4ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[3], "4", LEVEL3_ANSWER, level3succes);
}
void onL3Knop5ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[4], "5", LEVEL3_ANSWER, level3succes);
}
void onL3Knop6ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL3_KEYS[5], "6", LEVEL3_ANSWER, level3succes);
}

// Level 4: knop1 walks the letters, knop2 locks the selected one.

void level4succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel4(qLOMVIL& c) {
    LockInControls::reset(c);
}

// Both keys hand over level4succes, so the room has no separate check for the end of the puzzle.
void onL4Knop1ClickEvent(qLOMVIL& c) {
    LockInControls::select(c, LEVEL4_KEYS[0], level4succes);
}
void onL4Knop2ClickEvent(qLOMVIL& c) {
    LockInControls::lock(c, LEVEL4_KEYS[1], level4succes);
}

// Level 5: the keys v, e, f, i type into a window of four; the bar's bird counts along.

const std::string LEVEL5_ANSWER = "five";

void level5succes(qLOMVIL& c) {
    CodeWindowControls::solved(c);
}

// The bird is looked up by name and skipped if the bar has none; the code window is emptied either
// way.
void setUpLevel5(qLOMVIL& c) {
    if (auto* bird = c.barPart("vogel")) {
        bird->visible = true;
    }
    c.codestring.clear();
}

// The index follows the order of LEVEL5_KEYS, not the place in the answer. Typing "five" therefore
// presses keys 2, 3, 0 and 1.
void onL5KnopvClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL5_KEYS[0], "v", LEVEL5_ANSWER, level5succes);
}
void onL5KnopeClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL5_KEYS[1], "e", LEVEL5_ANSWER, level5succes);
}
void onL5KnopfClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL5_KEYS[2], "f", LEVEL5_ANSWER, level5succes);
}
void onL5KnopiClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL5_KEYS[3], "i", LEVEL5_ANSWER, level5succes);
}
} // namespace

namespace Levels02to05 {
// Builds the list on the first call and returns the same one afterwards, so callers may hold the
// reference. Each row joins a level number, its set-up and the handlers of its controls.
const std::vector<Room>& rooms() {
    static const std::vector<Room> list = {
        {2,
         setUpLevel2,
         {{LETTERS[0], onL2KnopeClickEvent},
          {LETTERS[1], onL2KnopsClickEvent},
          {LETTERS[2], onL2KnopcClickEvent},
          {LETTERS[3], onL2KnopaClickEvent},
          {LETTERS[4], onL2KnoppClickEvent},
          {LETTERS[5], onL2Knope2ClickEvent}}},
        {3,
         setUpLevel3,
         {{LEVEL3_KEYS[0], onL3Knop1ClickEvent},
          {LEVEL3_KEYS[1], onL3Knop2ClickEvent},
          {LEVEL3_KEYS[2], onL3Knop3ClickEvent},
          {LEVEL3_KEYS[3], onL3Knop4ClickEvent},
          {LEVEL3_KEYS[4], onL3Knop5ClickEvent},
          {LEVEL3_KEYS[5], onL3Knop6ClickEvent}}},
        {4, setUpLevel4, {{LEVEL4_KEYS[0], onL4Knop1ClickEvent}, {LEVEL4_KEYS[1], onL4Knop2ClickEvent}}},
        {5,
         setUpLevel5,
         {{LEVEL5_KEYS[0], onL5KnopvClickEvent},
          {LEVEL5_KEYS[1], onL5KnopeClickEvent},
          {LEVEL5_KEYS[2], onL5KnopfClickEvent},
          {LEVEL5_KEYS[3], onL5KnopiClickEvent}}},
    };
    return list;
}
} // namespace Levels02to05
