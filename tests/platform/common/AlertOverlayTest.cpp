/*
 * Tests the alert dialog from three sides: which button a press answers, how the panel and its
 * text are drawn, and whether the game's own dialogs fit. Button tests work on the layout alone,
 * taking positions from the overlay itself instead of fixed numbers. Drawing tests paint on a
 * canvas of stage size and read pixels back, looking for any change of colour along a row. The
 * last test starts the game afresh for each dialog and language and asks the open alert whether
 * all its text is shown.
 */
#include "platform/common/AlertOverlay.h"

#include "platform/cairo/PngCanvas.h"
#include "support/GameDriver.h"

#include "ads/model/AdManifest.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "utils/ManifestUtil_IOS.h"
#include "utils/RateUtil.h"
#include "utils/ShareUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::AlertOverlay;

std::vector<std::string> labels(std::size_t count) {
    std::vector<std::string> buttons;
    for (std::size_t i = 0; i < count; ++i) {
        buttons.push_back("Button " + std::to_string(i));
    }
    return buttons;
}

// One whole press: the answer comes from the release, and the overlay has to remember the button
// pressed in between.
std::optional<std::size_t> press(AlertOverlay& alert, engine::Point down, engine::Point up) {
    alert.pointerDown(down);
    return alert.pointerUp(up);
}

class AlertButtonsTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AlertButtonsTest, PressOnButtonAnswersItsIndex) {
    AlertOverlay alert("Title", "Message", labels(GetParam()));
    for (std::size_t i = 0; i < GetParam(); ++i) {
        const engine::Point centre = alert.button(i).centre();
        EXPECT_EQ(press(alert, centre, centre), i);
    }
}

TEST_P(AlertButtonsTest, ButtonsSitInOrderInsideThePanelWithoutOverlap) {
    AlertOverlay alert("Title", "Message", labels(GetParam()));
    const engine::Rect panel = alert.panel();
    for (std::size_t i = 0; i < GetParam(); ++i) {
        const engine::Rect b = alert.button(i);
        EXPECT_GT(b.w, 40);
        EXPECT_GE(b.x, panel.x);
        EXPECT_LE(b.x + b.w, panel.x + panel.w);
        EXPECT_GE(b.y, panel.y);
        EXPECT_LE(b.y + b.h, panel.y + panel.h);
        if (i > 0) {
            // Strictly greater, so neighbouring buttons may not even touch.
            EXPECT_GT(b.x, alert.button(i - 1).x + alert.button(i - 1).w);
        }
    }
}

TEST_P(AlertButtonsTest, PressOutsideEveryButtonAnswersNothing) {
    AlertOverlay alert("Title", "Message", labels(GetParam()));
    const engine::Rect panel = alert.panel();
    const engine::Rect last = alert.button(GetParam() - 1);
    // The near misses matter most: level with the buttons but left of the first one, then three
    // units right of the last button and three below it. The panel's own centre must not answer
    // either.
    const std::vector<engine::Point> misses = {{5, 5},
                                               panel.centre(),
                                               {panel.x + 2, last.y + 2},
                                               {last.x + last.w + 3, last.centre().y},
                                               {last.centre().x, last.y + last.h + 3}};
    for (const engine::Point miss : misses) {
        EXPECT_EQ(press(alert, miss, miss), std::nullopt) << miss.x << "," << miss.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, AlertButtonsTest, ::testing::Values(1, 2, 3));

TEST(AlertOverlay, ReleaseElsewhereAnswersNothing) {
    AlertOverlay alert("Title", "Message", labels(2));
    // The press and the release must both be on the same button. Sliding to another button,
    // sliding off, and sliding on from outside each answer nothing, and no button stays pressed
    // afterwards.
    EXPECT_EQ(press(alert, alert.button(0).centre(), alert.button(1).centre()), std::nullopt);
    EXPECT_EQ(press(alert, alert.button(0).centre(), {5, 5}), std::nullopt);
    EXPECT_EQ(press(alert, {5, 5}, alert.button(0).centre()), std::nullopt);
    EXPECT_EQ(alert.pressed(), std::nullopt);
}

TEST(AlertOverlay, WithoutButtonsOffersOne) {
    // An empty list still gives a button with index 0, so the dialog can be closed.
    AlertOverlay alert("Title", "Message", {});
    ASSERT_EQ(alert.buttonCount(), 1u);
    EXPECT_EQ(press(alert, alert.button(0).centre(), alert.button(0).centre()), 0u);
}

// Drawn at stage size, so stage units are pixels.
class AlertDrawingTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t WHITE = 0xffffffffu;

    // The canvas member is already constructed when this body runs, although it is declared
    // further down.
    AlertDrawingTest() { canvas.clear(engine::Color{1, 1, 1, 1}); }

    // Coordinates are cut down to whole pixels and must lie on the canvas, as nothing checks them.
    // Rows are found by the stride, which is in bytes.
    std::uint32_t at(double x, double y) {
        std::uint32_t pixel;
        const auto* row = canvas.pixels() + static_cast<std::size_t>(canvas.stride()) * static_cast<int>(y);
        std::memcpy(&pixel, row + 4 * static_cast<int>(x), sizeof pixel);
        return pixel;
    }
    // Whether any pixel of the row segment differs from the colour at its start.
    bool marked(double x0, double x1, double y) {
        const std::uint32_t plain = at(x0, y);
        for (double x = x0; x < x1; ++x) {
            if (at(x, y) != plain) {
                return true;
            }
        }
        return false;
    }

    platform::PngCanvas canvas{600, 480};
};

TEST_F(AlertDrawingTest, DimsTheStageAndDrawsThePanelAbove) {
    AlertOverlay alert("Title", "Message", labels(2));
    alert.draw(canvas.painter());
    const std::uint32_t shade = at(5, 5);
    EXPECT_NE(shade, WHITE);
    // The low byte of the pixel word is blue, 0xff on the white canvas, and dimming must bring it
    // below half.
    EXPECT_LT(shade & 0xff, 0x80u) << "the stage is dimmed";
    const engine::Rect panel = alert.panel();
    const std::uint32_t panelColour = at(panel.x + 8, panel.centre().y);
    EXPECT_NE(panelColour, shade);
    EXPECT_GT(panelColour & 0xff, 0xc0u) << "the panel is light";
    EXPECT_TRUE(marked(panel.x + 10, panel.x + panel.w - 10, panel.y + 36)) << "the title";
}

TEST_F(AlertDrawingTest, PressedButtonLooksPressed) {
    AlertOverlay alert("Title", "Message", labels(2));
    const engine::Rect button = alert.button(1);
    // Read near the button's side, away from the middle, to compare the button's own colour rather
    // than its label.
    const engine::Point edge{button.x + 4, button.centre().y};
    alert.draw(canvas.painter());
    const std::uint32_t released = at(edge.x, edge.y);
    alert.pointerDown(button.centre());
    // Drawn over the first picture without clearing. The other button can only read the same as
    // before if it fully covers what lies beneath it.
    alert.draw(canvas.painter());
    EXPECT_NE(at(edge.x, edge.y), released);
    EXPECT_EQ(at(alert.button(0).x + 4, edge.y), released) << "the other button stays as it was";
}

// The parameter comes through WithParamInterface because AlertDrawingTest already derives from
// Test; TestWithParam would bring in a second Test base.
class AlertWrappingTest : public AlertDrawingTest, public ::testing::WithParamInterface<const char*> {};

// Long text wraps inside the panel and stops before the buttons.
TEST_P(AlertWrappingTest, LongMessageStaysInsideThePanelAboveTheButtons) {
    std::string message;
    // Sixty repeats are more than the panel can hold, so the text has to be cut as well as
    // wrapped.
    for (int i = 0; i < 60; ++i) {
        message += GetParam();
    }
    AlertOverlay alert("Title", message, labels(1));
    alert.draw(canvas.painter());
    const engine::Rect panel = alert.panel();
    const double buttonsTop = alert.button(0).y;
    EXPECT_TRUE(marked(panel.x + 10, panel.x + panel.w - 10, panel.y + 76)) << "the first line";
    EXPECT_FALSE(marked(panel.x + 4, panel.x + panel.w - 4, buttonsTop - 4)) << "nothing over the buttons";
    // Beside the panel each row should be evenly dimmed stage, so text running over either edge
    // shows up as a change of colour. Every fourth row is sampled.
    for (double y = panel.y + 60; y < buttonsTop; y += 4) {
        EXPECT_FALSE(marked(0, panel.x - 1, y)) << "left of the panel at " << y;
        EXPECT_FALSE(marked(panel.x + panel.w + 1, 600, y)) << "right of the panel at " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, AlertWrappingTest,
                         ::testing::Values("words and words ", "слова и слова ", "文字和文字"));

// Reading with >> skips blanks of any number, so those left at a line's start or end by the
// wrapping do not matter.
std::vector<std::string> splitAtBlanks(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

// Lines break between words in scripts written with blanks (Cyrillic and accented letters take two
// bytes each and must stay inside their words), and between any two characters in Chinese.
TEST_F(AlertDrawingTest, LinesBreakBetweenWordsExceptInChinese) {
    for (const std::string word : {"отзыв", "città"}) {
        std::string message;
        for (int i = 0; i < 12; ++i) {
            message += word + " ";
        }
        AlertOverlay alert("Title", message, labels(2));
        const auto& lines = alert.messageLines(canvas.painter());
        ASSERT_GT(lines.size(), 1u) << word;
        for (const std::string& line : lines) {
            // A word broken in two, even inside a two-byte letter, would leave a piece unequal to
            // the whole word.
            EXPECT_THAT(splitAtBlanks(line), ::testing::Each(word)) << line;
        }
    }
    std::string chinese;
    for (int i = 0; i < 40; ++i) {
        chinese += "评价";
    }
    AlertOverlay alert("Title", chinese, labels(2));
    const auto& lines = alert.messageLines(canvas.painter());
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        // Size 15 has to stay in step with the font the overlay breaks its message with, or the
        // widths compared here mean nothing.
        EXPECT_LE(canvas.painter().measureText(line, engine::Font{15, false}), alert.textWidth());
        joined += line;
    }
    // Compared with only the start of the message, because lines beyond the panel's room may be
    // left out. A character lost or doubled where two lines meet would still show.
    EXPECT_EQ(joined, chinese.substr(0, joined.size())) << "whole characters, in order, without gaps";
}

TEST_F(AlertDrawingTest, ATooLongTitleOrLabelIsWrittenSmallerToFit) {
    AlertOverlay fitting("A rather long title that would run off the panel", "Message",
                         {"A long label", "Another long label", "And a third"});
    EXPECT_TRUE(fitting.showsAllText(canvas.painter()));
    // Two hundred wide letters are too much for shrinking to help. The message further down is too
    // long for the panel instead, and must be reported in the same way.
    AlertOverlay tooLong(std::string(200, 'W'), "Message", labels(2));
    EXPECT_FALSE(tooLong.showsAllText(canvas.painter())) << "past the smallest size it is cut";
    std::string many;
    for (int i = 0; i < 60; ++i) {
        many += "words and words ";
    }
    EXPECT_FALSE(AlertOverlay("Title", many, labels(2)).showsAllText(canvas.painter()));
}

// Every dialog the game opens, in every language of its texts, is drawn whole: nothing cut, nothing
// written over the panel's edge.
TEST(AlertOverlay, EveryDialogOfTheGameShowsAllItsTextInEveryLanguage) {
    // Each entry opens its dialog by the game's own call. They run after the driver has started,
    // so the rating gate can set its flag on the manifest then in place.
    const std::vector<std::pair<std::string, std::function<void(GameDriver&)>>> dialogs = {
        {"sequel", [](GameDriver&) { ShareUtil::trySequel(); }},
        {"rating gate",
         [](GameDriver&) {
             LibConsts::manifest->is_enable_illegal_rate = true;
             ShareUtil::walkthrough();
         }},
        {"share only", [](GameDriver&) { ShareUtil::share_only(); }},
        {"share for hints", [](GameDriver&) { ShareUtil::shareToGetReward(); }},
        {"ask for help", [](GameDriver&) { ShareUtil::askForHelp(); }},
        {"promotion", [](GameDriver& driver) { driver.game().manifest->tryPromotion(); }},
        {"rate prompt", [](GameDriver&) { RateUtil::show(); }},
    };
    const nlohmann::json settings = {{"app_name_cn", "泰萨莫密室逃脱"}, {"app_name_tw", "泰薩莫密室逃脫"}};
    platform::PngCanvas canvas(600, 480);
    for (const char* language : {"en", "zh-CN", "zh-TW", "ru", "it"}) {
        for (const auto& [name, open] : dialogs) {
            SCOPED_TRACE(name + " in " + language);
            // A new store and a new game each time, so that nothing one dialog saves can keep the
            // next from opening.
            engine::MemoryStoreBackend disk;
            GameDriver driver(disk, GameDriver::Options{"android", language, settings});
            driver.start();
            open(driver);
            AlertOverlay* alert = driver.system().alert();
            // A dialog that fails to open ends the whole test here, before the null pointer could
            // be used.
            ASSERT_NE(alert, nullptr);
            EXPECT_TRUE(alert->showsAllText(canvas.painter()));
        }
    }
}

} // namespace
