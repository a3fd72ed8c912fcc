/*
 * Drives the binary through scripts of commands and checks which dialogs it opens, which links it
 * follows and what it remembers in its stores. A canned server on loopback supplies the manifest
 * that switches a prompt on, except in the sequel test, which sets the saved level instead.
 * Answers are fetched by the position of their command, counted from 0, so a command added to a
 * script shifts the index of every later answer. An `events` command reports what happened since
 * the previous one, which is why the scripts place one just before the step they want to watch.
 * Screenshots are judged by single pixels.
 */
#include "support/CannedHttpServer.h"
#include "support/HeadlessProcess.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string BAR = "spel.barondermovie.baronder.";
// The exact text that `dialog` answers while the gate is open; the event log shows the same text
// with "dialog " in front.
const std::string GATE_EN =
    R"({"title":"Rate","message":"Give us 5 star rate, you will get walkthrough!","buttons":["No","Yes"]})";
const std::string REVIEW =
    R"(url "https://play.google.com/store/apps/details?id=com.tessamor.escape&reviewId=0" {"window":""})";
const std::string WALKTHROUGH = R"(url "https://www.youtube.com/watch?v=Tessam0rW1k" {"window":"_blank"})";
const std::string INTERSTITIAL = "ad \"showInterstitialAd\"";

// Runs as an Android device, which fixes the manifest's path and the kind of store link the tests
// expect.
std::vector<std::string> options(const std::string& manifestUrl, const std::string& language = "en") {
    return {"--device", "android", "--lang", language, "--manifest-url", manifestUrl};
}

// The first list is taken by value, so shared scripts such as TO_LEVEL_ONE are extended as copies
// and stay unchanged for the next test.
std::vector<std::string> plus(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Compares the start alone, so that "url " finds a link to whatever address.
bool anyLineStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

// Five commands, which take answers 0 to 4; what a test appends begins at answer 5. The `netwait`
// comes before the game is entered so that the served manifest is in force when the gate is
// pressed.
const std::vector<std::string> TO_LEVEL_ONE = {"netwait", "wait 5000", "tick", "press menu.playbutton",
                                               "tick 2"};

// The walkthrough gate through the binary, with a manifest that asks for it: "No" changes nothing,
// "Yes" opens the review page and stores isRated, and the next press opens the walkthrough.
TEST(LinksHeadless, TheWalkthroughGateAsksOnceForARating) {
    CannedHttpServer server({CannedReply::http(200, R"({"is_enable_illegal_rate": true})")});
    HeadlessProcess game;
    // After the five opening commands, `events` is 5 and empties the log, the first press is 6,
    // `dialog` 7 and `events` 8. "No" is answered at 10 and its effects are read at 12 and 13. The
    // second press is 14, "Yes" 15, and its effects are read at 17 to 19. The third press is 20,
    // followed by `events` at 21 and `dialog` at 22.
    const auto out = game.run(
        plus(TO_LEVEL_ONE, {"events", "press " + BAR + "knopabout", "dialog", "events", "press spel.knop1",
                            "answer 0", "tick", "events", "store tessamor_nlp_so isRated",
                            "press " + BAR + "knopabout", "answer 1", "tick", "events",
                            "store tessamor_nlp_so isRated", "store tessamor_nlp_so isAlreadyClickRatePromt",
                            "press " + BAR + "knopabout", "events", "dialog"}),
        options(server.url("/public/project/")));
    ASSERT_EQ(game.exitCode(), 0) << game.errorOutput();
    EXPECT_THAT(HeadlessProcess::answerOf(out, 7), ElementsAre(GATE_EN, "ok"));
    // An exact match: since the log was emptied at 5, the press may have caused the dialog and
    // nothing else.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 8), ElementsAre("dialog " + GATE_EN, "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 9), ElementsAre("ok")) << "the press goes nowhere";
    const auto afterNo = HeadlessProcess::answerOf(out, 12);
    EXPECT_THAT(afterNo, Not(Contains("sound \"soundklik\""))) << "the dialog kept the pointer from the key";
    EXPECT_FALSE(anyLineStartsWith(afterNo, "url ")) << "No opens nothing";
    EXPECT_THAT(HeadlessProcess::answerOf(out, 13), ElementsAre("false", "ok"));
    const auto afterYes = HeadlessProcess::answerOf(out, 17);
    EXPECT_THAT(afterYes, Contains("dialog " + GATE_EN)) << "No left the gate as it was";
    EXPECT_THAT(afterYes, Contains(REVIEW));
    // "Yes" leads to the review page alone; the walkthrough has to wait for a further press.
    EXPECT_THAT(afterYes, Not(Contains(WALKTHROUGH)));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 18), ElementsAre("true", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 19), ElementsAre("true", "ok"));
    // An exact match again, so the third press opens the link without another dialog event before
    // it.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 21), ElementsAre(WALKTHROUGH, "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 22), ElementsAre("null", "ok"));
}

TEST(LinksHeadless, DialogsSpeakThePlayersLanguage) {
    CannedHttpServer server({CannedReply::http(200, R"({"is_enable_illegal_rate": true})")});
    HeadlessProcess game;
    const auto out = game.run(plus(TO_LEVEL_ONE, {"press " + BAR + "knopabout", "dialog"}),
                              options(server.url("/public/project/"), "zh-CN"));
    // Only the message is translated for this language; the title and the buttons are expected in
    // English.
    EXPECT_THAT(
        HeadlessProcess::answerOf(out, 6),
        ElementsAre(
            R"({"title":"Rate","message":"给我们一个五星评价, 你将得到 通关秘籍!","buttons":["No","Yes"]})",
            "ok"));
}

// The premultiplied word of a pixel of a PNG file, or 0 when it cannot be read.
std::uint32_t pixelOf(const std::filesystem::path& png, int x, int y) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    std::uint32_t word = 0;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // Rows are a stride apart, which cairo may pad beyond the width times 4, so the row is
        // found by stride and the pixel by 4 bytes per column. For x 100 and y 240 that is 240
        // strides plus 400 bytes.
        const unsigned char* row =
            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        // Copying the bytes reads the word in the machine's own order without any demand on the
        // pointer's alignment.
        std::memcpy(&word, row + 4 * x, sizeof word);
    }
    cairo_surface_destroy(image);
    return word;
}

// A screenshot shows the open dialog above the dimmed game, as a phone's screenshot would.
TEST(LinksHeadless, AScreenshotShowsTheOpenDialog) {
    CannedHttpServer server({CannedReply::http(200, R"({"is_enable_illegal_rate": true})")});
    HeadlessProcess game;
    const auto before = game.dataDir() / "before.png";
    const auto open = game.dataDir() / "open.png";
    // Both pictures come from one run, one on each side of the press, so the dialog is what sets
    // them apart.
    game.run(plus(TO_LEVEL_ONE, {"screenshot " + before.string(), "press " + BAR + "knopabout",
                                 "screenshot " + open.string()}),
             options(server.url("/public/project/")));
    const std::uint32_t panel = pixelOf(open, 100, 240);
    // The alpha byte is ff, so the premultiplied word equals the plain colour.
    EXPECT_EQ(panel, 0xfff4f4f6u) << "the dialog's panel";
    // Shows that the game did not already have the panel's colour at this place, which would make
    // the check above worthless.
    EXPECT_NE(pixelOf(before, 100, 240), panel);
    const std::uint32_t dimmed = pixelOf(open, 20, 20), bright = pixelOf(before, 20, 20);
    // The low byte is the blue channel; the strict comparison also fails if that place was already
    // without blue before the dialog opened.
    EXPECT_LT(dimmed & 0xff, bright & 0xff) << "the game under it is dimmed";
}

// Forced, the start-up promotion prompt comes back half a second after each "No".
TEST(LinksHeadless, TheForcedPromotionPromptReturnsAfterEachNo) {
    CannedHttpServer server(
        {CannedReply::http(200, R"({"is_show_promotion_on_start": true, "is_force_user_promotion": true,
                                    "promotion_app": "com.example.promoted"})")});
    HeadlessProcess game;
    // "No" is answer 3. After `wait 499` the prompt must still be away (5), and one more step
    // makes the 500 at which it is back (7). The wait of 1000 after "Yes" is twice that delay, so
    // a prompt that still returned would show up at 10 and 11.
    const auto out = game.run({"netwait", "wait 5000", "dialog", "answer 0", "wait 499", "dialog", "wait 1",
                               "dialog", "answer 1", "wait 1000", "events", "dialog"},
                              options(server.url("/public/project/"), "it"));
    const std::string prompt =
        R"({"title":"Next Tessamor","message":"Per continuare a sfidare la seconda parte! <<Tessamor>>","buttons":["No","Yes"]})";
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre(prompt, "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 5), ElementsAre("null", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 7), ElementsAre(prompt, "ok"));
    const auto events = HeadlessProcess::answerOf(out, 10);
    EXPECT_THAT(
        events,
        Contains(
            R"(url "https://play.google.com/store/apps/details?id=com.example.promoted" {"window":""})"));
    // This is the script's one `events`, so it covers the whole run: the prompt at the start and
    // the one after "No" make two, and a third would mean that "Yes" did not end it.
    EXPECT_EQ(std::count(events.begin(), events.end(), "dialog " + prompt), 2);
    EXPECT_THAT(HeadlessProcess::answerOf(out, 11), ElementsAre("null", "ok"));
}

// Levels 29 and 30 solved as their rooms ask: the wheels to 0 4 0, then each letter picked by
// presses of the selector and lit by the switch.
std::vector<std::string> solveLevel29() {
    // Four presses of one wheel make the 4, and the other two wheels are left alone. The list's
    // length enters the index sums of the sequel test, so a command added here moves those indices
    // along.
    return {"press spel.digit2", "press spel.digit2", "press spel.digit2", "press spel.digit2", "tick"};
}

std::vector<std::string> solveLevel30() {
    std::vector<std::string> presses;
    // Letter 3, for example, is three presses of the selector and then one of the switch. In all
    // that is 1+2+3+4+5+6 = 21 selector presses, 6 switch presses and the tick, 28 commands.
    for (int letter = 1; letter <= 6; ++letter) {
        for (int i = 0; i < letter; ++i) {
            presses.push_back("press spel.knop1");
        }
        presses.push_back("press spel.knop2");
    }
    presses.push_back("tick");
    return presses;
}

// Enters the game through the continue button, so the level must have been put into the store by
// an earlier command of the script.
const std::vector<std::string> CONTINUE = {"wait 5000", "tick", "press menu.continuebutton", "tick 2"};
// Carries on after a solved room: lets the end of the level play, presses its button and waits
// until the next room is there.
const std::vector<std::string> TO_NEXT_ROOM = {"tick 58", "press spel.okbalmovie.okbal", "tick 26"};

// Starts the game at the given level in a process object of its own and asks for the control's
// state. The `setstore` is answer 0, CONTINUE takes 1 to 4, and so `frame` is answer 5.
bool roomIsBuilt(const std::string& control, int level) {
    HeadlessProcess probe;
    const auto out = probe.run(plus({"setstore escapeshared_rw_so savedlevel " + std::to_string(level)},
                                    plus(CONTINUE, {"frame " + control})));
    const auto frame = HeadlessProcess::answerOf(out, 5);
    // The emptiness check must come first, because front() on an empty vector is undefined.
    return !frame.empty() && frame.front().find("armed=true") != std::string::npos;
}

// The sequel prompt after level 29 instead of the advert, again after 30 after "No", and never
// again once "Yes" was chosen, in a later run of the binary on the same data folder too.
TEST(LinksHeadless, TheSequelPromptUntilYesAcrossARestart) {
    // One control stands for each room: if it is not armed, the solving presses would go nowhere
    // and the test would fail for a reason unrelated to the prompt.
    if (!roomIsBuilt("spel.digit2", 29) || !roomIsBuilt("spel.knop2", 30)) {
        GTEST_SKIP() << "the rooms of levels 29 and 30 cannot be played yet";
    }
    const std::string sequel =
        R"(dialog {"title":"Next Tessamor","message":"Continue to challenge the second part! <<Tessamor>>","buttons":["No","Yes"]})";
    HeadlessProcess game;
    std::vector<std::string> first = plus({"setstore escapeshared_rw_so savedlevel 29"}, CONTINUE);
    // Empties the log before the room is solved, so that an advert or dialog found later belongs
    // to the end of the level.
    first = plus(first, {"events"});
    first = plus(first, solveLevel29());
    first = plus(first, {"wait 1000", "events", "answer 0"});
    first = plus(first, TO_NEXT_ROOM);
    first = plus(first, solveLevel30());
    first = plus(first, {"wait 1000", "events", "answer 1", "tick", "events", "get lvl"});
    const auto out = game.run(first);
    // The position of the `events` after level 29: one `setstore`, 4 commands of CONTINUE, one
    // `events`, 5 to solve the room and one `wait` come before it, which makes 12.
    const std::size_t afterTwentyNine = 1 + CONTINUE.size() + 1 + solveLevel29().size() + 1;
    const auto events29 = HeadlessProcess::answerOf(out, afterTwentyNine);
    EXPECT_THAT(events29, Contains(sequel));
    EXPECT_THAT(events29, Not(Contains(INTERSTITIAL)));
    // From 12, the step of 2 passes that `events` and `answer 0`; 3 commands lead to the next
    // room, 28 solve it and one waits, which makes 46. The `answer 1`, `tick` and `events` that
    // follow are 47 to 49, hence the 3 added below.
    const std::size_t afterThirty = afterTwentyNine + 2 + TO_NEXT_ROOM.size() + solveLevel30().size() + 1;
    const auto events30 = HeadlessProcess::answerOf(out, afterThirty);
    // The log was emptied after level 29, so this is a second prompt and not the first one seen
    // again.
    EXPECT_THAT(events30, Contains(sequel)) << "again after No";
    EXPECT_THAT(events30, Not(Contains(INTERSTITIAL)));
    EXPECT_THAT(
        HeadlessProcess::answerOf(out, afterThirty + 3),
        Contains(
            R"(url "https://play.google.com/store/apps/details?id=com.tessamor.escape2" {"window":""})"));

    // The same process object is run again, so the "Yes" stored by the first run is still in its
    // data folder. Level 30 is set anew, because that is a level whose end showed the prompt.
    std::vector<std::string> second = plus({"setstore escapeshared_rw_so savedlevel 30"}, CONTINUE);
    second = plus(second, {"events"});
    second = plus(second, solveLevel30());
    second = plus(second, {"wait 1000", "events", "dialog", "store tessamor_nlp_so isAlreadyTrySequel"});
    const auto again = game.run(second);
    // Counted as before: 1 + 4 + 1 + 28 + 1 = 35, with `dialog` and `store` right after it at 36
    // and 37.
    const std::size_t events = 1 + CONTINUE.size() + 1 + solveLevel30().size() + 1;
    EXPECT_THAT(HeadlessProcess::answerOf(again, events), Not(Contains(sequel)));
    EXPECT_THAT(HeadlessProcess::answerOf(again, events), Contains(INTERSTITIAL)) << "the advert is back";
    EXPECT_THAT(HeadlessProcess::answerOf(again, events + 1), ElementsAre("null", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(again, events + 2), ElementsAre("true", "ok"));
}

} // namespace
