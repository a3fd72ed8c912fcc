/*
 * Drives the headless game with lists of text commands and checks its answer lines, exit code and
 * error output. answerOf picks the lines of one command by its number from 0, while tests that
 * play room scripts look at the end of the output. For those, scriptLines reads a script,
 * groupRooms cuts out its rooms and firstRoomOf finds where it starts, so groups can be played
 * alone or joined into one run. Runs of the same HeadlessProcess share a data folder, so a new
 * object stands for a fresh install.
 */
#include "support/HeadlessProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Compares whole lines, so an event with further arguments is not counted.
std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// Brackets the change of state: at 4999 ms it is still 0, and 2 ms later, at 5001, with one tick
// it is 70. Waits and ticks count as commands too, so the gets are numbers 1, 4 and 5.
TEST(HeadlessRun, SplashThenMenuAtFiveSeconds) {
    HeadlessProcess game;
    const auto out = game.run({"wait 4999", "get gameState", "wait 2", "tick", "get gameState", "get lvl"});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("gameState=0", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 4), ElementsAre("gameState=70", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 5), ElementsAre("lvl=1", "ok"));
}

// events hands out what has happened since the previous events command: number 4 shows the one
// request, and number 6, after a second activate with no deactivate before it, shows none. Number
// 0 makes sure that the start alone asks for no ad.
TEST(HeadlessRun, LongAbsenceAsksForOneInterstitial) {
    HeadlessProcess game;
    const auto out =
        game.run({"events", "deactivate", "wait 120000", "activate", "events", "activate", "events"});
    const auto startEvents = HeadlessProcess::answerOf(out, 0);
    EXPECT_EQ(countOf(startEvents, "ad \"showInterstitialAd\""), 0u);
    EXPECT_EQ(countOf(HeadlessProcess::answerOf(out, 4), "ad \"showInterstitialAd\""), 1u);
    EXPECT_EQ(countOf(HeadlessProcess::answerOf(out, 6), "ad \"showInterstitialAd\""), 0u);
}

// One second less than the 120000 ms that bring an ad in the test above, so the limit lies above
// 119000 and no higher than 120000.
TEST(HeadlessRun, ShortAbsenceAsksForNone) {
    HeadlessProcess game;
    const auto out = game.run({"deactivate", "wait 119000", "activate", "events"});
    EXPECT_EQ(countOf(HeadlessProcess::answerOf(out, 3), "ad \"showInterstitialAd\""), 0u);
}

TEST(HeadlessRun, StartOpensTheAnalyticsSessionOnce) {
    HeadlessProcess game;
    const auto out = game.run({"events"});
    const auto events = HeadlessProcess::answerOf(out, 0);
    EXPECT_EQ(countOf(events, "analytics \"startSession\""), 1u);
    EXPECT_EQ(countOf(events, "analytics \"logEvent\" [\"Game started\",{\"width\":600,\"height\":480}]"),
              1u);
    // The shipped settings' secrets: the analytics key and the ad networks' ids and signatures.
    for (const char* secret :
         {"TESSAMOR0DEVKEY", "ca-app-pub-0000000000000000", "0000000000000000000000000000000000000001",
          "00000000000000000000000000000001"}) {
        for (const auto& line : events) {
            EXPECT_THAT(line, Not(HasSubstr(secret))) << "a secret must not leave the app";
        }
        EXPECT_THAT(game.errorOutput(), Not(HasSubstr(secret))) << "nor reach the debug output";
    }
}

// Values print as the game writes them: a sound field by its sound's name, whole numbers without
// a fraction, and the shortest form of any other number.
TEST(HeadlessRun, FieldValuesPrintAsTheGameWritesThem) {
    HeadlessProcess game;
    const auto out = game.run({"get sound_klik", "get sound_can4", "get myTransform", "get fademuziek",
                               "wait 5000", "tick", "bounds menu.playbutton"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("sound_klik=\"soundklik\"", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("sound_can4=\"soundcan4\"", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("myTransform={\"volume\":1}", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("fademuziek=1", "ok"));
    const auto bounds = HeadlessProcess::answerOf(out, 6);
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_THAT(bounds[0], Not(HasSubstr(".0 "))) << bounds[0];
    // An e would betray an exponent, as in 1e-05. The check works because the answer does not
    // repeat the name menu.playbutton, which has an e of its own.
    EXPECT_THAT(bounds[0], Not(HasSubstr("e"))) << bounds[0];
}

TEST(HeadlessRun, AnswersAndErrors) {
    // The comment and the empty line get no answer and no number, so get oldx is command 6, not 8.
    // A known field without a value answers null, while the unknown noSuchField is an error.
    HeadlessProcess game;
    const auto out =
        game.run({"frobnicate", "get noSuchField", "dialog", "answer 0", "press spel.knop1", "wait x",
                  "# a comment", "", "get oldx", "manifest interstitial_frequency", "quit", "get lvl"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("error: unknown command frobnicate"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("error: no field noSuchField"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("null", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("error: no dialog is open"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 4), ElementsAre("error: no instance spel.knop1"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 5), ElementsAre("error: not a number: x; usage: wait MS"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 6), ElementsAre("oldx=null", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 7), ElementsAre("1", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 8), ElementsAre("ok"));
    // Commands 0, 1, 3, 4, 5 and 8 give one line each, and 2, 6 and 7 give two: 6 + 6 = 12. A
    // thirteenth line would come from the get lvl after quit.
    EXPECT_EQ(out.size(), 12u) << "nothing runs after quit";
    for (const auto& line : out) {
        EXPECT_THAT(line, Not(HasSubstr("Traced Log"))) << "debug output belongs on standard error";
    }
    EXPECT_THAT(game.errorOutput(), HasSubstr("Traced Log:\tonActivate "));
}

TEST(HeadlessRun, StoresPersistAcrossRuns) {
    HeadlessProcess game;
    game.run(
        {"setstore escapeshared_rw_so savedlevel 20", "setstore escapeshared_rw_so note {\"a\": [1, 2]}"});
    const auto out =
        game.run({"store escapeshared_rw_so savedlevel", "store escapeshared_rw_so note",
                  "setstore escapeshared_rw_so savedlevel null", "store escapeshared_rw_so savedlevel",
                  "store tessamor_nlp_so game_cur_hints", "setstore ../evil key 1"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("20", "ok"));
    // Written with spaces, read back without them: the store keeps the JSON value, not the text of
    // the command.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("{\"a\":[1,2]}", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("null", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 4), ElementsAre("-999", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 5).front(), HasSubstr("error:"));
    // Store files lie in the stores folder, so the name ../evil would land one level up, as
    // evil.json in the data folder itself.
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "evil.json"));
}

TEST(HeadlessRun, BrokenStoreIsSetAsideAndTheGameStartsFresh) {
    HeadlessProcess game;
    // An ofstream does not create folders, so this one is made first. The text written into it
    // breaks off inside the word true, like a file cut short.
    std::filesystem::create_directories(game.dataDir() / "stores");
    std::ofstream(game.dataDir() / "stores" / "tessamor_nlp_so.json") << "{\"isRated\": tr";
    const auto out = game.run(
        {"store tessamor_nlp_so isRated", "store tessamor_nlp_so hands", "wait 5100", "get gameState"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("false", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("1", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("gameState=70", "ok"));
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "stores" / "tessamor_nlp_so.json.broken-1"));
}

TEST(HeadlessRun, ScreenshotWritesAPng) {
    HeadlessProcess game;
    const auto splash = game.dataDir() / "splash.png";
    const auto wide = game.dataDir() / "wide.png";
    const auto out = game.run({"screenshot " + splash.string(), "screenshot " + wide.string() + " 1920 1080",
                               "screenshot /nonexistent/dir/x.png", "screenshot " + wide.string() + " 1920"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2).front(), HasSubstr("error:"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3),
                ElementsAre("error: a size needs both W and H; usage: screenshot FILE [W H]"))
        << "a width without a height is a mistake, not the default size";
    for (const auto& file : {splash, wide}) {
        std::ifstream png(file, std::ios::binary);
        // Zero-filled, so a missing or short file leaves NUL bytes here and fails the comparison.
        // A PNG file starts with the byte 0x89, and the letters PNG follow at offsets 1 to 3.
        char signature[8] = {};
        png.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << file;
    }
}

TEST(HeadlessRun, BadOptionsFailClearly) {
    HeadlessProcess game;
    game.run({}, {"--device", "toaster"});
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_THAT(game.errorOutput(), HasSubstr("unknown device toaster"));
}

// Every refusal at start names the program, says what is wrong, and runs no command.
TEST(HeadlessRun, EveryStartUpErrorSaysTessamorAndWhy) {
    HeadlessProcess game;
    const auto notJson = game.dataDir() / "not-json.json";
    std::ofstream(notJson) << "{\n  \"manifest_url\": http://config.example/\n}\n";
    nlohmann::json shipped =
        nlohmann::json::parse(std::ifstream(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json"));
    // One key is taken out of otherwise complete settings, so the refusal can be put down to that
    // key.
    shipped.erase("apple_app_id");
    const auto lacking = game.dataDir() / "lacking.json";
    std::ofstream(lacking) << shipped.dump();
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--device", "foo"}, "tessamor: unknown device foo\n"},
        {{"--settings", notJson.string()},
         "tessamor: the settings file " + notJson.string() +
             " is not JSON: parse error at line 2, column 19: syntax error while parsing value - invalid "
             "literal"},
        {{"--settings", lacking.string()},
         "tessamor: the settings file " + lacking.string() + " lacks the key \"apple_app_id\"\n"},
        {{"--settings", "/nonexistent/settings.json"},
         "tessamor: cannot read the settings file /nonexistent/settings.json: No such file or directory\n"},
        {{"--script", "/nonexistent/script.txt"},
         "tessamor: cannot read the script /nonexistent/script.txt\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // get lvl would print a line if it ran, so empty output shows that the start was refused
        // before any command.
        const auto out = game.run({"get lvl"}, c.options);
        EXPECT_EQ(game.exitCode(), 2);
        EXPECT_THAT(out, ::testing::IsEmpty());
        // rfind from position 0 is a starts-with test. The JSON case leaves open what the parser
        // adds after its first words, while the cases that end in a newline pin the whole first
        // line.
        EXPECT_EQ(game.errorOutput().rfind(c.message, 0), 0u) << game.errorOutput();
    }
}

} // namespace

namespace {

TEST(HeadlessPlay, FromTheSplashThroughLevelOneToContinueAtLevelTwo) {
    HeadlessProcess game;
    std::vector<std::string> script = {"wait 5000", "tick", "press menu.playbutton", "tick 2"};
    for (int i = 0; i < 6; ++i) {
        script.push_back("press spel.knop1");
    }
    // 4 commands and 6 presses make this 10, so answer(0) is the tick, answer(1) the saved level
    // and answer(16) the last get lvl. Commands added above leave those numbers alone; commands
    // inserted below shift them.
    const std::size_t afterSolve = script.size();
    script.insert(script.end(),
                  {"tick", "store escapeshared_rw_so savedlevel", "tick 58", "press spel.okbalmovie.okbal",
                   "get gameState", "tick 26", "get lvl", "get gameState", "frame spel.letter_e", "events",
                   "press spel.barondermovie.baronder.knopquit", "tick", "frame menu.digitlevel.digitbar",
                   "press menu.continuebutton", "events", "tick 2", "get lvl"});
    const auto out = game.run(script);
    auto answer = [&](std::size_t n) { return HeadlessProcess::answerOf(out, afterSolve + n); };
    // The next level is already saved on the tick after the solving press, before okbal is
    // pressed.
    EXPECT_THAT(answer(1), ElementsAre("2", "ok"));
    EXPECT_THAT(answer(4), ElementsAre("gameState=150", "ok"));
    EXPECT_THAT(answer(6), ElementsAre("lvl=2", "ok"));
    EXPECT_THAT(answer(7), ElementsAre("gameState=130", "ok"));
    EXPECT_THAT(
        answer(8),
        ElementsAre("spel.letter_e frame=1 label=\"off\" playing=false visible=true armed=true", "ok"))
        << "level 2 arms its letters";
    // This is the script's first events command, so it covers everything from the start.
    // answer(14) holds just what came after it, from knopquit to Continue.
    EXPECT_THAT(answer(9), Contains("sound \"soundok\""));
    EXPECT_THAT(answer(9), Contains("sound \"sounddeur\""));
    EXPECT_THAT(answer(12).front(), HasSubstr("label=\"dd2\""));
    EXPECT_THAT(answer(14), Contains("ad \"showInterstitialAd\""));
    EXPECT_THAT(answer(16), ElementsAre("lvl=2", "ok"));
}

} // namespace

namespace {

std::vector<std::string> scriptLines(const std::string& name) {
    // A file that cannot be opened gives an empty list and no error, which is why the tests check
    // for an empty script. Comment and blank lines stay in, as the game passes over them without
    // an answer.
    std::ifstream file(std::string(TESSAMOR_SOURCE_DIR) + "/tests/e2e/scripts/" + name);
    std::vector<std::string> script;
    for (std::string line; std::getline(file, line);) {
        script.push_back(line);
    }
    return script;
}

// Each group's script starts at its first room through the saved level and Continue, solves every
// room in order and ends in the room after its last with that level saved.
struct GroupScript {
    const char* file;
    int nextLevel;
};

// Adds no state of its own; each entry of GROUPS becomes a separate test.
class GroupPlay : public ::testing::TestWithParam<GroupScript> {};

TEST_P(GroupPlay, SolvesTheGroupInOrder) {
    const std::vector<std::string> script = scriptLines(GetParam().file);
    ASSERT_FALSE(script.empty()) << GetParam().file;
    HeadlessProcess game;
    const auto out = game.run(script);
    // A refused step, such as a press on an instance that is not there, answers with an error but
    // does not stop the run, so every line is looked at.
    for (const auto& line : out) {
        EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    }
    const std::string next = std::to_string(GetParam().nextLevel);
    // The script has to end with get lvl, get gameState and the query for the saved level. Each
    // answers with a value and an ok, so the values sit 6, 4 and 2 lines from the end. Without
    // this guard, a shorter output would make the unsigned size() - 6 wrap around.
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[out.size() - 6], "lvl=" + next);
    EXPECT_EQ(out[out.size() - 4], "gameState=130");
    EXPECT_EQ(out[out.size() - 2], next);
}

// In the order of their rooms.
const GroupScript GROUPS[] = {
    {"levels-2-to-5.txt", 6},    {"levels-6-to-10.txt", 11},  {"levels-11-to-15.txt", 16},
    {"levels-16-to-20.txt", 21}, {"levels-21-to-25.txt", 26}, {"levels-26-to-30.txt", 31},
    {"levels-31-to-35.txt", 36},
};

// GoogleTest takes letters, digits and underscores in a test name, so levels-2-to-5.txt becomes
// levels_2_to_5.
INSTANTIATE_TEST_SUITE_P(Headless, GroupPlay, ::testing::ValuesIn(GROUPS), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// The rooms of a group's script, without its way in through Continue and its closing checks: from
// its first "# Level" line up to its "get lvl".
std::vector<std::string> groupRooms(const std::string& file) {
    const std::vector<std::string> script = scriptLines(file);
    // Without a level line this is the end of the script, the next search finds nothing either,
    // and the result is empty.
    const auto first = std::find_if(script.begin(), script.end(),
                                    [](const std::string& line) { return line.rfind("# Level ", 0) == 0; });
    // Searching from first skips a get lvl in the way in. The rooms themselves must not hold that
    // line, or everything after it would be cut off.
    const auto last = std::find(first, script.end(), "get lvl");
    // The braces pick the iterator-range constructor, since iterators do not convert to strings.
    return {first, last};
}

// The room a group's script starts in: the level it saves before it presses Continue.
int firstRoomOf(const std::string& file) {
    const std::string saved = "setstore escapeshared_rw_so savedlevel ";
    for (const std::string& line : scriptLines(file)) {
        // The prefix ends in a space, so the rest of the line is the number: a line ending in
        // savedlevel 6 gives 6.
        if (line.rfind(saved, 0) == 0) {
            return std::stoi(line.substr(saved.size()));
        }
    }
    // 0 never equals the room reached, which starts at 2 and then takes nextLevel values, so a
    // script without the line is left out of the chain.
    return 0;
}

// A fresh install played from Play through level 1, then through each group that starts in the room
// reached, as far as the rooms run on without a gap: at least to room 21.
TEST(HeadlessPlay, FromAFreshInstallThroughPlayAsFarAsTheRoomsRunOn) {
    std::vector<std::string> script = {"wait 5000", "tick", "press menu.playbutton", "tick 2"};
    script.insert(script.end(), 6, "press spel.knop1");
    script.insert(script.end(), {"tick", "tick 58", "press spel.okbalmovie.okbal", "tick 26"});
    int reached = 2;
    for (const GroupScript& group : GROUPS) {
        // From 2, a script that starts in room 2 moves reached to 6, then one that starts in room
        // 6 moves it to 11, and so on. A group that starts elsewhere is skipped, and the loop
        // passes over GROUPS once, so their order matters.
        if (firstRoomOf(group.file) == reached) {
            const std::vector<std::string> rooms = groupRooms(group.file);
            ASSERT_FALSE(rooms.empty()) << group.file;
            script.insert(script.end(), rooms.begin(), rooms.end());
            reached = group.nextLevel;
        }
    }
    ASSERT_GE(reached, 21) << "levels 1 to 20 play one after the other";
    // groupRooms cut the closing queries off each script, so they are asked once, at the end of
    // the joined run.
    script.insert(script.end(), {"get lvl", "get gameState", "store escapeshared_rw_so savedlevel"});
    HeadlessProcess game;
    const auto out = game.run(script);
    for (const auto& line : out) {
        // ASSERT ends the test at the first error line. The rooms share one run, so a refused step
        // can set off errors in the rooms after it.
        ASSERT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    }
    const std::string next = std::to_string(reached);
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[out.size() - 6], "lvl=" + next);
    EXPECT_EQ(out[out.size() - 4], "gameState=130");
    EXPECT_EQ(out[out.size() - 2], next);
}

// The last group ends the game: on the end screen, level 41, with the saved level still 40.
// The whole game: a fresh install played from Play through every room to the end screen, level 40
// saved.
TEST(HeadlessEnd, AFreshInstallPlaysFromPlayToTheEndScreen) {
    std::vector<std::string> script = {"wait 5000", "tick", "press menu.playbutton", "tick 2"};
    script.insert(script.end(), 6, "press spel.knop1");
    script.insert(script.end(), {"tick", "tick 58", "press spel.okbalmovie.okbal", "tick 26"});
    for (const GroupScript& group : GROUPS) {
        // Unlike the run above, this one joins the groups without comparing their first rooms, so
        // it depends on GROUPS being in order and without gaps.
        const std::vector<std::string> rooms = groupRooms(group.file);
        script.insert(script.end(), rooms.begin(), rooms.end());
    }
    // This script does not fit GROUPS: GroupPlay expects the level shown and the level saved to be
    // equal, and here they end as 41 and 40.
    const std::vector<std::string> last = groupRooms("levels-36-to-40.txt");
    ASSERT_FALSE(last.empty());
    script.insert(script.end(), last.begin(), last.end());
    script.insert(script.end(), {"get lvl", "get gameState", "store escapeshared_rw_so savedlevel"});
    HeadlessProcess game;
    const auto out = game.run(script);
    for (const auto& line : out) {
        ASSERT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    }
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[out.size() - 6], "lvl=41");
    EXPECT_EQ(out[out.size() - 4], "gameState=130");
    EXPECT_EQ(out[out.size() - 2], "40");
}

TEST(HeadlessEnd, LevelsThirtySixToFortyEndOnTheEndScreen) {
    // Played whole, with its own way in through a saved level, so trouble in these rooms shows
    // without the 35 before them.
    const std::vector<std::string> script = scriptLines("levels-36-to-40.txt");
    ASSERT_FALSE(script.empty());
    HeadlessProcess game;
    const auto out = game.run(script);
    for (const auto& line : out) {
        EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    }
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[out.size() - 6], "lvl=41");
    EXPECT_EQ(out[out.size() - 4], "gameState=130");
    EXPECT_EQ(out[out.size() - 2], "40");
}

// Room 6's lamp draws its phases from the run's seeded source, so a seed gives the same lamp.
TEST(HeadlessSeed, TheSameSeedBlinksTheSameLamp) {
    std::vector<std::string> commands = {"setstore escapeshared_rw_so savedlevel 6", "wait 5000", "tick",
                                         "press menu.continuebutton", "tick 2"};
    for (int phase = 0; phase < 6; ++phase) {
        commands.insert(commands.end(), {"get randomint", "tick 121"});
    }
    // Each call uses a new HeadlessProcess and the same commands, so the seed is the one input
    // that differs. Answers other than the randomint lines are dropped.
    const auto phasesOf = [&commands](const std::string& seed) {
        HeadlessProcess game;
        std::vector<std::string> draws;
        for (const auto& line : game.run(commands, {"--seed", seed})) {
            if (line.rfind("randomint=", 0) == 0) {
                draws.push_back(line);
            }
        }
        return draws;
    };
    const auto first = phasesOf("7");
    // Two empty lists would be equal too, so the count has to hold for the comparison below to
    // mean anything.
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(phasesOf("7"), first);
    // Without this, a game that ignored its seed would pass.
    EXPECT_NE(phasesOf("8"), first);
}

} // namespace
