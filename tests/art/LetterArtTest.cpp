/*
 * Plays each label of the letter symbol and checks that it stops soon, in the right state and
 * under the right label. LABELS drives the parameterised test, one run for each entry. The two
 * plain tests need no clip: they ask LetterArt directly for glyphs and for the layout of its
 * segments.
 */
#include "ArtFixture.h"

#include "art/LetterArt.h"

#include <gtest/gtest.h>

namespace {

using State = LetterArt::State;

// What a label plays ends in a state, and at rest the letter shows the label of that state where
// it has one ("on", "off"); the colours rest at the end of their own change.
struct LabelCase {
    const char* label;
    State end;
    const char* restingLabel;
};

// A change that ends in On or Off rests under the plain label, so "mon" finishes at "on". One that
// ends in a colour rests under its own name, so "offb" finishes at "offb".
const LabelCase LABELS[] = {
    {"off", State::Off, "off"},     {"on", State::On, "on"},          {"offon", State::On, "on"},
    {"onoff", State::Off, "off"},   {"offoff", State::Off, "off"},    {"onon", State::On, "on"},
    {"offb", State::Blue, "offb"},  {"offm", State::Magenta, "offm"}, {"onb", State::Blue, "onb"},
    {"onm", State::Magenta, "onm"}, {"bm", State::Magenta, "bm"},     {"bon", State::On, "on"},
    {"mon", State::On, "on"},       {"mb", State::Blue, "mb"},        {"ony", State::Yellow, "ony"},
    {"by", State::Yellow, "by"},    {"yb", State::Blue, "yb"},        {"my", State::Yellow, "my"},
    {"ym", State::Magenta, "ym"},   {"yon", State::On, "on"},
};

class LetterArtTest : public ArtFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LetterArtTest, LabelPlaysOnceAndRestsInItsEndState) {
    const LabelCase& c = GetParam();
    engine::Clip& letter = create("letter");
    letter.gotoAndPlay(c.label);
    int ticks = 0;
    // The limit of 30 ends the loop for a label that keeps playing, which then fails the check
    // below instead of hanging the run.
    while (letter.isPlaying() && ticks < 30) {
        tick(letter, 1);
        ++ticks;
    }
    EXPECT_FALSE(letter.isPlaying());
    EXPECT_LE(ticks, 9) << "a short segment";
    EXPECT_EQ(letter.currentLabel(), c.restingLabel);
    EXPECT_EQ(LetterArt::restingStateAt(letter.currentFrame()), c.end);
}

// The label becomes the suffix of the test name, so labels must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Labels, LetterArtTest, ::testing::ValuesIn(LABELS),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LetterArtGlyphTest, GlyphFollowsTheInstanceName) {
    EXPECT_EQ(LetterArt::glyphOf("letter_e"), "E");
    EXPECT_EQ(LetterArt::glyphOf("letter_p"), "P");
    EXPECT_EQ(LetterArt::glyphOf("letter_e2"), "E");
}

TEST(LetterArtSegmentTest, RampsTakeSeveralFramesAndOnlyTheirLastFrameRests) {
    // Segments lie end to end from frame 1, so the running sum gives each one's start. If the
    // first has 5 frames, frames 1 to 4 must not rest and the next segment begins at frame 6.
    int first = 1;
    for (const auto& segment : LetterArt::segments()) {
        if (segment.label == "offon" || segment.label == "onoff") {
            EXPECT_GE(segment.frames, 5) << segment.label;
        }
        for (int frame = first; frame < first + segment.frames - 1; ++frame) {
            EXPECT_FALSE(LetterArt::restingStateAt(frame)) << segment.label << "@" << frame;
        }
        first += segment.frames;
    }
}

} // namespace
