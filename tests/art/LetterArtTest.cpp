#include "ArtFixture.h"

#include "art/LetterArt.h"

#include <gtest/gtest.h>

namespace {

using State = LetterArt::State;

struct LabelCase {
    const char* label;
    State end;
};

const LabelCase LABELS[] = {
    {"off", State::Off},    {"on", State::On},       {"offon", State::On},   {"onoff", State::Off},
    {"offoff", State::Off}, {"onon", State::On},     {"offb", State::Blue},  {"offm", State::Magenta},
    {"onb", State::Blue},   {"onm", State::Magenta}, {"bm", State::Magenta}, {"bon", State::On},
    {"mon", State::On},     {"mb", State::Blue},     {"ony", State::Yellow}, {"by", State::Yellow},
    {"yb", State::Blue},    {"my", State::Yellow},   {"ym", State::Magenta}, {"yon", State::On},
};

class LetterArtTest : public ArtFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LetterArtTest, LabelPlaysOnceAndRestsInItsEndState) {
    const LabelCase& c = GetParam();
    engine::Clip& letter = create("letter");
    letter.gotoAndPlay(c.label);
    const int start = letter.currentFrame();
    tick(letter, 30);
    EXPECT_FALSE(letter.isPlaying());
    EXPECT_EQ(letter.currentLabel(), c.label);
    EXPECT_LE(letter.currentFrame() - start, 9) << "a short segment";
    EXPECT_EQ(LetterArt::restingStateAt(letter.currentFrame()), c.end);
}

INSTANTIATE_TEST_SUITE_P(Labels, LetterArtTest, ::testing::ValuesIn(LABELS),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LetterArtGlyphTest, GlyphFollowsTheInstanceName) {
    EXPECT_EQ(LetterArt::glyphOf("letter_e"), "E");
    EXPECT_EQ(LetterArt::glyphOf("letter_p"), "P");
    EXPECT_EQ(LetterArt::glyphOf("letter_e2"), "E");
}

TEST(LetterArtSegmentTest, RampsTakeSeveralFramesAndOnlyTheirLastFrameRests) {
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
