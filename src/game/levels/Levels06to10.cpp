// Levels 6 to 10: letter toggles under a blinking lamp, colour cycle letters, turning leaves, the
// still pointer, and the word "peace" on the letters.
#include "art/LeafArt.h"
#include "art/PerchBirdArt.h"
#include "engine/Platform.h"
#include "engine/Stage.h"
#include "game/puzzles/BlinkingLamp.h"
#include "game/puzzles/ColourCycleControls.h"
#include "game/puzzles/CounterLadderControls.h"
#include "game/puzzles/LetterToggleControls.h"
#include "game/puzzles/SpelledWordControls.h"
#include "game/qLOMVIL.h"

#include <cmath>

namespace {
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Level 6: the letters are switches, but only while the lamp is lit; it blinks at random.

int drawLampPhase() {
    return BlinkingLamp::phaseLength(engine::Platform::current().random.next());
}

void level6succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel6(qLOMVIL& c) {
    c.randomint = drawLampPhase();
    c.lampon = false;
    c.tellamp = 0;
    c.resetLitMarks();
    LetterToggleControls::showLamp(c);
}

void level6Step(qLOMVIL& c) {
    if (BlinkingLamp::tick(c.tellamp, c.randomint)) {
        c.lampon = !c.lampon;
        LetterToggleControls::showLamp(c);
        c.randomint = drawLampPhase();
    }
}

void onL6KnopeClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 0, level6succes);
}
void onL6KnopsClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 1, level6succes);
}
void onL6KnopcClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 2, level6succes);
}
void onL6KnopaClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 3, level6succes);
}
void onL6KnoppClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 4, level6succes);
}
void onL6Knope2ClickEvent(qLOMVIL& c) {
    LetterToggleControls::pressWhileLit(c, 5, level6succes);
}

// Level 7: each letter steps through its colours in its own order until all show "on".

const ColourCycle::Orders LEVEL7_ORDERS = {{
    {{"offm", "mb", "bon", "onm"}, 3},
    {{"offon", "onb", "bm", "mon"}, 1},
    {{"offb", "bon", "onm", "mb"}, 2},
    {{"offm", "mb", "bon", "onm"}, 3},
    {{"offb", "bm", "mon", "onb"}, 3},
    {{"offm", "mon", "onb", "bm"}, 2},
}};

void level7succes(qLOMVIL& c) {
    c.playSpelPart(PerchBirdArt::BIRD_AND_BALL, 2);
    c.roomSolved();
}

void setUpLevel7(qLOMVIL& c) {
    ColourCycleControls::reset(c);
}

void onL7KnopeClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 0, LEVEL7_ORDERS, level7succes);
}
void onL7KnopsClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 1, LEVEL7_ORDERS, level7succes);
}
void onL7KnopcClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 2, LEVEL7_ORDERS, level7succes);
}
void onL7KnopaClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 3, LEVEL7_ORDERS, level7succes);
}
void onL7KnoppClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 4, LEVEL7_ORDERS, level7succes);
}
void onL7Knope2ClickEvent(qLOMVIL& c) {
    ColourCycleControls::press(c, 5, LEVEL7_ORDERS, level7succes);
}

// Level 8: the leaves turn themselves when pressed; the room counts their turns with the bird on its
// perch and opens once all four stand upright.

void level8succes(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}

void setUpLevel8(qLOMVIL& c) {
    c.teller = 0;
    c.btel = 0;
    c.level8done = false;
    // Positions 3, 3, 4 and 2: two, two, one and three turns from upright.
    const char* const start[] = {"c", "c", "d", "b"};
    for (std::size_t i = 0; i < LeafArt::LEAVES.size(); ++i) {
        if (auto* leaf = c.spelPart(LeafArt::LEAVES[i].instance)) {
            leaf->gotoAndStop(start[i]);
        }
    }
}

void level8Step(qLOMVIL& c) {
    if (c.level8done) {
        return;
    }
    if (c.btel == 1) {
        c.sound_paper.play();
        if (auto* bird = c.spelPart(PerchBirdArt::PERCH_BIRD)) {
            bird->gotoAndPlay(PerchBirdArt::PERCH_MOVES[static_cast<std::size_t>(c.teller) % 4]);
        }
        c.teller = (c.teller + 1) % 4;
        c.btel = 0;
    }
    if (c.blad1pos == 1 && c.blad2pos == 1 && c.blad3pos == 1 && c.blad4pos == 1) {
        c.level8done = true;
        level8succes(c);
    }
}

// Level 9: the letters light one by one while the pointer keeps still.

void level9succes(qLOMVIL& c) {
    c.roomSolved();
}

void setUpLevel9(qLOMVIL& c) {
    c.level9done = false;
    c.teller = 0;
}

// Less than 2 stage units in both directions since the last tick; a pointer never seen before moved.
bool keptStill(const qLOMVIL& c) {
    return std::abs(c.oldx - c.currentx) < 2 && std::abs(c.oldy - c.currenty) < 2;
}

void level9Step(qLOMVIL& c) {
    if (c.level9done) {
        return;
    }
    const engine::Stage& stage = *engine::Platform::current().stage;
    c.currentx = stage.mouseX;
    c.currenty = std::trunc(stage.mouseY);
    if (keptStill(c)) {
        CounterLadderControls::climb(c, c.level9done, level9succes);
    } else {
        CounterLadderControls::fall(c);
    }
    c.oldx = c.currentx;
    c.oldy = c.currenty;
}

// Level 10: the word "peace" spelled on the letters, one E after the other.

const std::string LEVEL10_WORD = "peace";

void level10succes(qLOMVIL& c) {
    c.letterRow().show(1, "on");
    c.roomSolved();
}

void setUpLevel10(qLOMVIL& c) {
    c.codestring.clear();
    c.resetLitMarks();
}

void onL10KnopeClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 0, LEVEL10_WORD, level10succes);
}
void onL10KnopsClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 1, LEVEL10_WORD, level10succes);
}
void onL10KnopcClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 2, LEVEL10_WORD, level10succes);
}
void onL10KnopaClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 3, LEVEL10_WORD, level10succes);
}
void onL10KnoppClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 4, LEVEL10_WORD, level10succes);
}
void onL10Knope2ClickEvent(qLOMVIL& c) {
    SpelledWordControls::press(c, 5, LEVEL10_WORD, level10succes);
}
} // namespace

namespace Levels06to10 {
const std::vector<Room>& rooms() {
    static const std::vector<Room> list = {
        {6,
         setUpLevel6,
         {{LETTERS[0], onL6KnopeClickEvent},
          {LETTERS[1], onL6KnopsClickEvent},
          {LETTERS[2], onL6KnopcClickEvent},
          {LETTERS[3], onL6KnopaClickEvent},
          {LETTERS[4], onL6KnoppClickEvent},
          {LETTERS[5], onL6Knope2ClickEvent}},
         level6Step},
        {7,
         setUpLevel7,
         {{LETTERS[0], onL7KnopeClickEvent},
          {LETTERS[1], onL7KnopsClickEvent},
          {LETTERS[2], onL7KnopcClickEvent},
          {LETTERS[3], onL7KnopaClickEvent},
          {LETTERS[4], onL7KnoppClickEvent},
          {LETTERS[5], onL7Knope2ClickEvent}}},
        {8, setUpLevel8, {}, level8Step},
        {9, setUpLevel9, {}, level9Step},
        {10,
         setUpLevel10,
         {{LETTERS[0], onL10KnopeClickEvent},
          {LETTERS[1], onL10KnopsClickEvent},
          {LETTERS[2], onL10KnopcClickEvent},
          {LETTERS[3], onL10KnopaClickEvent},
          {LETTERS[4], onL10KnoppClickEvent},
          {LETTERS[5], onL10Knope2ClickEvent}}},
    };
    return list;
}
} // namespace Levels06to10
