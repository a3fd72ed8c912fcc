// Levels 36 to 40: the rising knocks, the letters pressed once to six times, the displays E S C A P E,
// the walking light from home A and the game's title typed on its own keys, which ends the game.
#include "art/SegmentDisplayArt.h"
#include "art/rooms/Levels36to40Art.h"
#include "game/puzzles/CodeWindowControls.h"
#include "game/puzzles/KnockControls.h"
#include "game/puzzles/SegmentDisplayControls.h"
#include "game/puzzles/SpelledWordControls.h"
#include "game/puzzles/WalkingLightControls.h"
#include "game/qLOMVIL.h"

namespace {
using namespace Levels36to40Art;
// Sets up the last five rooms and the end of the game. Levels 37 to 40 send each press to shared
// puzzle controls together with a target and a success function, while level 36 acts on the result
// of a knock directly. Levels 36 to 39 finish through a plain roomSolved call; level 40 names an
// end state instead and then changes the level number, door and music itself. As in the other
// rooms, progress lives in the shared qLOMVIL object and is cleared by the room's set-up.
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Room 38's bars by display and bar number, both from 1.
const char* segment(std::size_t display, std::size_t bar) {
    // The table uses this to find a bar, while the handlers pass the numbers directly. An entry
    // for segment(3, 5) therefore has to keep the handler that presses display 3, bar 5.
    return SegmentDisplayArt::segmentPath(display, bar);
}

// Level 36: four knocks in a row, each higher on the knocker than the one before; the knocker's
// handler ends the room itself. oldy keeps the last knock from any earlier visit, which the first
// knock makes irrelevant.

void setUpLevel36(qLOMVIL& c) {
    // Level 27 counts in this field too, so a run left there would make fewer than four knocks
    // enough.
    c.telklik = 0;
}

void onL36Knop1ClickEvent(qLOMVIL& c) {
    // The result is true only when this knock completes the run of four, so earlier knocks leave
    // the letters and the room as they are.
    if (KnockControls::risingKnock(c, LEVEL36_KNOCKER, 4)) {
        c.showLetters("on");
        c.roomSolved();
    }
}

// Level 37: E once, S twice, C three times, A four times, P five times, the second E six times.

constexpr SpelledWord::Needed LEVEL37_COUNTS = {1, 2, 3, 4, 5, 6};

void level37succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel37(qLOMVIL& c) {
    // Progress here is a count of presses for each letter and not a spelled word, so it has its
    // own reset.
    SpelledWordControls::resetCounts(c);
}
// The place passed picks both the letter and its needed count: place 0 needs one press, place 3
// needs four. All six together take 1+2+3+4+5+6, or 21 presses.
void onL37KnopeClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 0, LEVEL37_COUNTS, level37succes);
}
void onL37KnopsClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 1, LEVEL37_COUNTS, level37succes);
}
void onL37KnopcClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 2, LEVEL37_COUNTS, level37succes);
}
void onL37KnopaClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 3, LEVEL37_COUNTS, level37succes);
}
void onL37KnoppClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 4, LEVEL37_COUNTS, level37succes);
}
// The two E's have different counts, 1 and 6, so swapping their handlers would change the puzzle
// although the letters look the same.
void onL37Knope2ClickEvent(qLOMVIL& c) {
    SpelledWordControls::pressCounted(c, 5, LEVEL37_COUNTS, level37succes);
}

// Level 38: the six displays read E S C A P E.

const SegmentDisplays::Reading LEVEL38_TARGET = SegmentDisplays::reading("ESCAPE");

void level38succes(qLOMVIL& c) {
    // The puzzle is played on the display bars, so the letters have not been lit by the presses
    // and are switched on here.
    c.showLetters("on");
    c.roomSolved();
}

// Adds the target and the success function in one place, so the 42 bar handlers only have to name
// their display and bar. The press is passed on each time, and the comparison is left to
// SegmentDisplayControls.
void check38succes(qLOMVIL& c, std::size_t display, std::size_t bar) {
    SegmentDisplayControls::press(c, display, bar, LEVEL38_TARGET, level38succes);
}

void setUpLevel38(qLOMVIL& c) {
    // The reset gets the same target as the presses, so both work with a reading of six
    // characters.
    SegmentDisplayControls::reset(c, LEVEL38_TARGET);
}

void onL38Knopl1p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 1);
}
void onL38Knopl1p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 2);
}
void onL38Knopl1p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 3);
}
void onL38Knopl1p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 4);
}
void onL38Knopl1p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 5);
}
void onL38Knopl1p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 6);
}
void onL38Knopl1p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 1, 7);
}
// The display number also picks the character of the target, so display 2 has to show S.
void onL38Knopl2p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 1);
}
void onL38Knopl2p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 2);
}
void onL38Knopl2p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 3);
}
void onL38Knopl2p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 4);
}
void onL38Knopl2p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 5);
}
void onL38Knopl2p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 6);
}
void onL38Knopl2p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 2, 7);
}
void onL38Knopl3p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 1);
}
void onL38Knopl3p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 2);
}
void onL38Knopl3p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 3);
}
void onL38Knopl3p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 4);
}
void onL38Knopl3p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 5);
}
void onL38Knopl3p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 6);
}
void onL38Knopl3p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 3, 7);
}
// Display 4 has to show A, the fourth character of the target.
void onL38Knopl4p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 1);
}
void onL38Knopl4p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 2);
}
void onL38Knopl4p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 3);
}
void onL38Knopl4p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 4);
}
void onL38Knopl4p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 5);
}
void onL38Knopl4p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 6);
}
void onL38Knopl4p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 4, 7);
}
void onL38Knopl5p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 1);
}
void onL38Knopl5p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 2);
}
void onL38Knopl5p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 3);
}
void onL38Knopl5p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 4);
}
void onL38Knopl5p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 5);
}
void onL38Knopl5p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 6);
}
void onL38Knopl5p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 5, 7);
}
// Displays 1 and 6 both have to show E, but their bars are separate controls, so setting one does
// not set the other.
void onL38Knopl6p1ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 1);
}
void onL38Knopl6p2ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 2);
}
void onL38Knopl6p3ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 3);
}
void onL38Knopl6p4ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 4);
}
void onL38Knopl6p5ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 5);
}
void onL38Knopl6p6ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 6);
}
void onL38Knopl6p7ClickEvent(qLOMVIL& c) {
    check38succes(c, 6, 7);
}

// Level 39: the light walks from its home on A and leaves lit letters behind.

constexpr WalkingLight LEVEL39_LIGHT{3};

void level39succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel39(qLOMVIL& c) {
    // The reset is not told where home is; the light with its home at place 3, the letter A, is
    // given to each key press instead.
    WalkingLightControls::reset(c);
}

// The keys are numbered from left to right here, with home in the middle. In level 34 the first
// handler is home, so handlers cannot be copied between the two rooms by number.
void onL39Knop1ClickEvent(qLOMVIL& c) {
    WalkingLightControls::walk(c, LEVEL39_LEFT_KEY, LEVEL39_LIGHT, WalkingLight::Step::Left, level39succes);
}
void onL39Knop2ClickEvent(qLOMVIL& c) {
    WalkingLightControls::home(c, LEVEL39_HOME_KEY, LEVEL39_LIGHT, level39succes);
}
void onL39Knop3ClickEvent(qLOMVIL& c) {
    WalkingLightControls::walk(c, LEVEL39_RIGHT_KEY, LEVEL39_LIGHT, WalkingLight::Step::Right, level39succes);
}

// Level 40: the game's title in lower case on eight keys, "l" typed twice. Its success does not pass
// through the level change: it opens the door, sets the poster's bird flying and starts the end.

const std::string LEVEL40_ANSWER = "58qlomvil";

// The room's controls are disarmed while lvl still names it.
void level40succes(qLOMVIL& c) {
    // This has to come before lvl is raised: the call disarms the controls of the room that lvl
    // names. Raised first, lvl would go from 40 to 41 and the keys of this room would stay armed.
    c.roomSolved(qLOMVIL::STATE_EINDLEVEL_UP_LOOP);
    c.showLetters("on");
    c.playSpelPart("deur", 2);
    c.playSpelPart(LEVEL40_BIRD, 2);
    ++c.lvl;
    // Written after roomSolved, so nothing that call does to the counter can replace this starting
    // value.
    c.tellevelup = -80;
    c.fademuziek = 1;
}

void setUpLevel40(qLOMVIL& c) {
    // Without this, text left from level 35 or another code room would stand before the first key
    // typed here.
    c.codestring.clear();
}

// The characters passed are compared with a lower-case answer, so a handler must pass "q" and not
// "Q".
void onL40Knop5ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[0], "5", LEVEL40_ANSWER, level40succes);
}
void onL40Knop8ClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[1], "8", LEVEL40_ANSWER, level40succes);
}
void onL40KnopqClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[2], "q", LEVEL40_ANSWER, level40succes);
}
// The answer has nine characters on eight keys because l comes fourth and again last. This one
// handler serves both places, so it cannot assume how far the code has been typed.
void onL40KnoplClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[3], "l", LEVEL40_ANSWER, level40succes);
}
void onL40KnopoClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[4], "o", LEVEL40_ANSWER, level40succes);
}
void onL40KnopmClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[5], "m", LEVEL40_ANSWER, level40succes);
}
void onL40KnopvClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[6], "v", LEVEL40_ANSWER, level40succes);
}
// This is the last key in the table but gives the eighth character; the code is complete only
// after l is pressed once more.
void onL40KnopiClickEvent(qLOMVIL& c) {
    CodeWindowControls::key(c, LEVEL40_KEYS[7], "i", LEVEL40_ANSWER, level40succes);
}
} // namespace

namespace Levels36to40 {
const std::vector<Room>& rooms() {
    // Function pointers are stored, so each handler must keep the same signature, taking only the
    // shared object. That is why a bar has a small function of its own to hold its two numbers.
    static const std::vector<Room> list = {
        {36, setUpLevel36, {{LEVEL36_KNOCKER, onL36Knop1ClickEvent}}},
        {37,
         setUpLevel37,
         {{LETTERS[0], onL37KnopeClickEvent},
          {LETTERS[1], onL37KnopsClickEvent},
          {LETTERS[2], onL37KnopcClickEvent},
          {LETTERS[3], onL37KnopaClickEvent},
          {LETTERS[4], onL37KnoppClickEvent},
          {LETTERS[5], onL37Knope2ClickEvent}}},
        {38,
         setUpLevel38,
         {{segment(1, 1), onL38Knopl1p1ClickEvent}, {segment(1, 2), onL38Knopl1p2ClickEvent},
          {segment(1, 3), onL38Knopl1p3ClickEvent}, {segment(1, 4), onL38Knopl1p4ClickEvent},
          {segment(1, 5), onL38Knopl1p5ClickEvent}, {segment(1, 6), onL38Knopl1p6ClickEvent},
          {segment(1, 7), onL38Knopl1p7ClickEvent}, {segment(2, 1), onL38Knopl2p1ClickEvent},
          {segment(2, 2), onL38Knopl2p2ClickEvent}, {segment(2, 3), onL38Knopl2p3ClickEvent},
          {segment(2, 4), onL38Knopl2p4ClickEvent}, {segment(2, 5), onL38Knopl2p5ClickEvent},
          {segment(2, 6), onL38Knopl2p6ClickEvent}, {segment(2, 7), onL38Knopl2p7ClickEvent},
          {segment(3, 1), onL38Knopl3p1ClickEvent}, {segment(3, 2), onL38Knopl3p2ClickEvent},
          {segment(3, 3), onL38Knopl3p3ClickEvent}, {segment(3, 4), onL38Knopl3p4ClickEvent},
          {segment(3, 5), onL38Knopl3p5ClickEvent}, {segment(3, 6), onL38Knopl3p6ClickEvent},
          {segment(3, 7), onL38Knopl3p7ClickEvent}, {segment(4, 1), onL38Knopl4p1ClickEvent},
          {segment(4, 2), onL38Knopl4p2ClickEvent}, {segment(4, 3), onL38Knopl4p3ClickEvent},
          {segment(4, 4), onL38Knopl4p4ClickEvent}, {segment(4, 5), onL38Knopl4p5ClickEvent},
          {segment(4, 6), onL38Knopl4p6ClickEvent}, {segment(4, 7), onL38Knopl4p7ClickEvent},
          {segment(5, 1), onL38Knopl5p1ClickEvent}, {segment(5, 2), onL38Knopl5p2ClickEvent},
          {segment(5, 3), onL38Knopl5p3ClickEvent}, {segment(5, 4), onL38Knopl5p4ClickEvent},
          {segment(5, 5), onL38Knopl5p5ClickEvent}, {segment(5, 6), onL38Knopl5p6ClickEvent},
          {segment(5, 7), onL38Knopl5p7ClickEvent}, {segment(6, 1), onL38Knopl6p1ClickEvent},
          {segment(6, 2), onL38Knopl6p2ClickEvent}, {segment(6, 3), onL38Knopl6p3ClickEvent},
          {segment(6, 4), onL38Knopl6p4ClickEvent}, {segment(6, 5), onL38Knopl6p5ClickEvent},
          {segment(6, 6), onL38Knopl6p6ClickEvent}, {segment(6, 7), onL38Knopl6p7ClickEvent}}},
        {39,
         setUpLevel39,
         {{LEVEL39_LEFT_KEY, onL39Knop1ClickEvent},
          {LEVEL39_HOME_KEY, onL39Knop2ClickEvent},
          {LEVEL39_RIGHT_KEY, onL39Knop3ClickEvent}}},
        {40,
         setUpLevel40,
         {{LEVEL40_KEYS[0], onL40Knop5ClickEvent},
          {LEVEL40_KEYS[1], onL40Knop8ClickEvent},
          {LEVEL40_KEYS[2], onL40KnopqClickEvent},
          {LEVEL40_KEYS[3], onL40KnoplClickEvent},
          {LEVEL40_KEYS[4], onL40KnopoClickEvent},
          {LEVEL40_KEYS[5], onL40KnopmClickEvent},
          {LEVEL40_KEYS[6], onL40KnopvClickEvent},
          {LEVEL40_KEYS[7], onL40KnopiClickEvent}}},
    };
    // The caller gets a reference to the one shared table, which is const, so rooms cannot be
    // added or changed through it.
    return list;
}
} // namespace Levels36to40
