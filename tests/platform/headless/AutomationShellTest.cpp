/*
 * Checks the shell that drives the whole game by lines of text: commands for time, pointer, keys,
 * stores and dialogs go in, and answer lines ending in "ok" or an error come out. The shell is
 * built over the driver's session, system, activity log and extensions, so shell and test see the
 * same game. Tests send commands and then compare the answers with the game's state, its clock or
 * the store disk. Those that press menu items first bring the game to its menu.
 */
#include "platform/headless/AutomationShell.h"

#include "engine/Clip.h"
#include "game/qLOMVIL.h"
#include "platform/common/InstancePath.h"

#include "support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::AutomationShell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The shell over the whole game in process, on a store disk the test keeps.
class AutomationShellTest : public ::testing::Test {
protected:
    // Runs once the members below are constructed, so the shell already refers to the driver when
    // the game starts.
    AutomationShellTest() { driver.start(); }

    // The answer lines of one command, its "ok" or "error:" line last.
    std::vector<std::string> run(const std::string& line) {
        // Drops what the command before it answered, so the lines returned belong to this one
        // alone.
        out.str("");
        shell.execute(line);
        std::vector<std::string> lines;
        std::istringstream answer(out.str());
        for (std::string each; std::getline(answer, each);) {
            lines.push_back(each);
        }
        return lines;
    }

    // Returns void because GoogleTest's ASSERT macros leave the function they are written in with
    // a plain return.
    void toMenu() {
        // Five seconds on the game's clock and one more tick take it from its start to the menu;
        // the state check below fails if that is no longer enough.
        ASSERT_THAT(run("wait 5000"), ElementsAre("ok"));
        ASSERT_THAT(run("tick"), ElementsAre("ok"));
        ASSERT_EQ(driver.game().gameState, qLOMVIL::STATE_MENU);
    }

    // The order of these members matters: the driver takes the disk, and the shell takes parts of
    // the driver and the stream. They are destroyed in reverse, so nothing outlives what it refers
    // to.
    engine::MemoryStoreBackend disk;
    GameDriver driver{disk};
    std::ostringstream out;
    AutomationShell shell{{driver.session(), driver.system(), driver.activity(), driver.extensions()}, out};
};

// A command line and the one line it must answer with.
struct ArgumentCase {
    const char* line;
    const char* answer;
};

// Each refused line answers its one error line and changes nothing.
TEST_F(AutomationShellTest, MissingExtraAndMalformedArgumentsAreRefusedWithTheUsage) {
    // A wrong count gives the usage alone, but half a pair, as in "move 10", is named as such; the
    // lone number in "press -3.5" counts as half a point, not as a path. 1e400 is too large for a
    // double yet is called out of range, whereas inf is not finite. 86400000 ms are one day, and
    // 2073600 ticks are the same day at 24 ticks a second: 86400 * 24. A limit itself is allowed,
    // so the rows go just past it: 86400000.5, 2073601, 8193.
    const ArgumentCase cases[] = {
        {"wait", "error: usage: wait MS"},
        {"wait 100 200", "error: usage: wait MS"},
        {"wait -5", "error: out of range: -5 (0 to 86400000); usage: wait MS"},
        {"wait 86400000.5", "error: out of range: 86400000.5 (0 to 86400000); usage: wait MS"},
        {"wait 99999999999999999999",
         "error: out of range: 99999999999999999999 (0 to 86400000); usage: wait MS"},
        {"wait 1e308", "error: out of range: 1e308 (0 to 86400000); usage: wait MS"},
        {"wait 1e400", "error: out of range: 1e400 (0 to 86400000); usage: wait MS"},
        {"wait inf", "error: not a finite number: inf; usage: wait MS"},
        {"wait -infinity", "error: not a finite number: -infinity; usage: wait MS"},
        {"wait nan", "error: not a finite number: nan; usage: wait MS"},
        {"wait 0x10", "error: not a number: 0x10; usage: wait MS"},
        {"wait 5ms", "error: not a number: 5ms; usage: wait MS"},
        {"wait +5", "error: not a number: +5; usage: wait MS"},
        {"tick 1 2", "error: usage: tick [N]"},
        {"tick 0", "error: out of range: 0 (1 to 2073600); usage: tick [N]"},
        {"tick -1", "error: out of range: -1 (1 to 2073600); usage: tick [N]"},
        {"tick 2073601", "error: out of range: 2073601 (1 to 2073600); usage: tick [N]"},
        {"tick 1e308", "error: out of range: 1e308 (1 to 2073600); usage: tick [N]"},
        {"tick inf", "error: not a finite number: inf; usage: tick [N]"},
        {"tick 1.5", "error: not a whole number: 1.5; usage: tick [N]"},
        {"quit now", "error: usage: quit"},
        {"events all", "error: usage: events"},
        {"dialog now", "error: usage: dialog"},
        {"activate 1", "error: usage: activate"},
        {"deactivate 1", "error: usage: deactivate"},
        {"move", "error: usage: move X Y | move PATH"},
        {"move 10", "error: a point needs both X and Y; usage: move X Y | move PATH"},
        {"move 1 2 3", "error: usage: move X Y | move PATH"},
        {"down 10 y", "error: not a number: y; usage: down X Y | down PATH"},
        {"up 1e9 0", "error: out of range: 1e9 (-10000 to 10000); usage: up X Y | up PATH"},
        {"up 0 nan", "error: not a finite number: nan; usage: up X Y | up PATH"},
        {"press", "error: usage: press PATH | press X Y"},
        {"press -3.5", "error: a point needs both X and Y; usage: press PATH | press X Y"},
        {"bounds", "error: usage: bounds PATH"},
        {"bounds a b", "error: usage: bounds PATH"},
        {"key", "error: usage: key NAME"},
        {"key xyz", "error: unknown key xyz (back, menu, home or a letter a to z); usage: key NAME"},
        {"key A", "error: unknown key A (back, menu, home or a letter a to z); usage: key NAME"},
        {"keyup 1", "error: unknown key 1 (back, menu, home or a letter a to z); usage: keyup NAME"},
        {"key back now", "error: usage: key NAME"},
        {"get", "error: usage: get FIELD"},
        {"get lvl gameState", "error: usage: get FIELD"},
        {"frame", "error: usage: frame PATH"},
        {"tree menu spel", "error: usage: tree [PATH]"},
        {"store tessamor_nlp_so", "error: usage: store NAME KEY"},
        {"store tessamor_nlp_so hands more", "error: usage: store NAME KEY"},
        {"setstore escapeshared_rw_so savedlevel", "error: usage: setstore NAME KEY JSON"},
        {"manifest", "error: usage: manifest KEY"},
        {"answer", "error: usage: answer I"},
        {"answer x", "error: not a number: x; usage: answer I"},
        {"answer -1", "error: out of range: -1 (0 to 2147483647); usage: answer I"},
        {"answer 0.5", "error: not a whole number: 0.5; usage: answer I"},
        {"netwait 1 2", "error: usage: netwait [MS]"},
        {"netwait inf", "error: not a finite number: inf; usage: netwait [MS]"},
        {"netwait -1", "error: out of range: -1 (0 to 86400000); usage: netwait [MS]"},
        {"native a b", "error: usage: native ID CODE LEVEL"},
        {"native a b c d", "error: usage: native ID CODE LEVEL"},
        {"screenshot", "error: usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/a.png 1 2 3", "error: usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/shot.jpg",
         "error: the file name must end in .png: /nonexistent/shot.jpg; usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/shot.png.txt",
         "error: the file name must end in .png: /nonexistent/shot.png.txt; usage: screenshot FILE [W H]"},
        {"screenshot .png", "error: the file name must end in .png: .png; usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/a.png 100",
         "error: a size needs both W and H; usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/a.png 0 480",
         "error: out of range: 0 (1 to 8192); usage: screenshot FILE [W H]"},
        {"screenshot /nonexistent/a.png 640 8193",
         "error: out of range: 8193 (1 to 8192); usage: screenshot FILE [W H]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // ElementsAre compares the whole answer, so a second line or an "ok" after the error fails
        // the row.
        EXPECT_THAT(run(c.line), ElementsAre(c.answer));
    }
    EXPECT_EQ(driver.platform().scheduler.now(), 0) << "no refused wait or tick moved the clock";
    // The result of execute tells whether the run goes on: true after the refused quit, false
    // after the proper one.
    EXPECT_TRUE(shell.execute("quit now")) << "a refused quit does not end the run";
    EXPECT_FALSE(shell.execute("quit"));
}

TEST_F(AutomationShellTest, WellFormedArgumentsAreTaken) {
    // The rows run in order on one game, and its clock adds them up. The waits alone come to 0 +
    // 1000.5 + 1000 = 2000.5 ms, so the clock must end past 2000; if 1e3 were read as 1, it would
    // not get there. Negative coordinates are taken too, as in "move -10 480".
    const ArgumentCase cases[] = {
        {"wait 0", "ok"},
        {"wait 1000.5", "ok"},
        {"wait 1e3", "ok"},
        {"tick", "ok"},
        {"tick 2", "ok"},
        {"key a", "ok"},
        {"keyup a", "ok"},
        {"key menu", "ok"},
        {"move -10 480", "ok"},
        // The driver holds the manifest request, so a wait of no time ends at once, still waiting.
        {"netwait 0", "error: requests still under way after 0 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_THAT(run(c.line), ElementsAre(c.answer));
    }
    EXPECT_GT(driver.platform().scheduler.now(), 2000);
}

TEST_F(AutomationShellTest, WaitAndTickRunToTheirEnd) {
    // The clock must land on exactly 120000: a long wait may neither stop early nor run over.
    EXPECT_THAT(run("wait 120000"), ElementsAre("ok"));
    EXPECT_EQ(driver.platform().scheduler.now(), 120000);
    const double before = driver.platform().scheduler.now();
    EXPECT_THAT(run("tick 48"), ElementsAre("ok"));
    // At 24 ticks a second, 48 ticks are 2000 ms. The tolerance is one tick, 1000 / 24 or about
    // 41.7 ms, either way.
    EXPECT_NEAR(driver.platform().scheduler.now() - before, 2000, 1000.0 / 24);
}

// On a fresh install Continue is on the menu but hidden, and the digit bar with its hidden parent.
TEST_F(AutomationShellTest, AHiddenInstanceAnswersItsStateButCannotBePressed) {
    toMenu();
    EXPECT_THAT(
        run("frame menu.continuebutton"),
        ElementsAre("menu.continuebutton frame=1 label=null playing=true visible=false armed=false", "ok"));
    // visible speaks of being on screen, so the digit bar answers false on account of its parent.
    EXPECT_THAT(run("frame menu.digitlevel.digitbar").front(), HasSubstr(" visible=false "));
    EXPECT_THAT(run("frame menu.playbutton").front(), HasSubstr(" visible=true armed=true"));
    const auto bounds = run("bounds menu.continuebutton");
    ASSERT_THAT(bounds, SizeIs(2));
    // lookUp and not find, because find gives null for a hidden instance and the result is
    // dereferenced on the next line.
    const auto* continueButton = platform::InstancePath::lookUp(driver.game(), "menu.continuebutton");
    const auto expected = continueButton->stageBounds().value();
    // The answer's first line holds x, y, width and height, separated by spaces. They are read
    // back as numbers, since the printed digits may differ slightly from the exact doubles.
    std::istringstream numbers(bounds[0]);
    double x = 0, y = 0, w = 0, h = 0;
    numbers >> x >> y >> w >> h;
    EXPECT_NEAR(x, expected.x, 1e-9);
    EXPECT_NEAR(y, expected.y, 1e-9);
    EXPECT_NEAR(w, expected.w, 1e-9);
    EXPECT_NEAR(h, expected.h, 1e-9);
    // frame and bounds answer for a hidden instance, but press and down refuse it. The error
    // differs from the one for a path that names nothing, so a script can tell the two apart.
    EXPECT_THAT(run("press menu.continuebutton"), ElementsAre("error: menu.continuebutton is hidden"));
    EXPECT_THAT(run("down menu.continuebutton"), ElementsAre("error: menu.continuebutton is hidden"));
    EXPECT_THAT(run("frame menu.nosuchbutton"), ElementsAre("error: no instance menu.nosuchbutton"));
    EXPECT_THAT(run("bounds spel.knop1"), ElementsAre("error: no instance spel.knop1"));
    EXPECT_EQ(driver.game().gameState, qLOMVIL::STATE_MENU);
}

TEST_F(AutomationShellTest, APressOnADisarmedInstanceIsRefusedAndDoesNothing) {
    toMenu();
    // Takes the events gathered on the way to the menu, so that the empty list below speaks of the
    // refused press alone.
    driver.events();
    EXPECT_THAT(run("frame menu.letter_e").front(), HasSubstr(" visible=true armed=false"));
    EXPECT_THAT(run("press menu.letter_e"), ElementsAre("error: menu.letter_e is not armed"));
    EXPECT_THAT(driver.events(), IsEmpty());
    // The same command on an armed button starts the game, which shows that the refusal above came
    // from the instance and not from the command.
    EXPECT_THAT(run("press menu.playbutton"), ElementsAre("ok"));
    EXPECT_EQ(driver.game().gameState, qLOMVIL::STATE_INIT_GAME);
}

TEST_F(AutomationShellTest, APressOnAPointPressesWhateverIsThere) {
    toMenu();
    // The point is taken from the button's own bounds on the stage, so the test does not depend on
    // where the menu places it. The six decimals of to_string are ample for the middle of a
    // button.
    const auto centre =
        platform::InstancePath::lookUp(driver.game(), "menu.playbutton")->stageBounds().value().centre();
    EXPECT_THAT(run("press " + std::to_string(centre.x) + " " + std::to_string(centre.y)), ElementsAre("ok"));
    EXPECT_EQ(driver.game().gameState, qLOMVIL::STATE_INIT_GAME);
}

TEST_F(AutomationShellTest, TreeListsEveryInstanceAsFrameWouldAnswerIt) {
    toMenu();
    auto lines = run("tree");
    ASSERT_THAT(lines, Contains("ok"));
    // Removes the closing "ok", so that only the lines of instances remain for the loop.
    lines.pop_back();
    EXPECT_THAT(lines,
                Contains("menu.continuebutton frame=1 label=null playing=true visible=false armed=false"));
    EXPECT_THAT(lines, Contains(HasSubstr("menu.playbutton frame=1 ")));
    EXPECT_THAT(lines, Contains(HasSubstr("menu.digitlevel.digitbar frame=")));
    // Each line is asked for again through frame, by the path before its first space, and must
    // come back word for word. A change to the format of one command therefore has to be made in
    // the other as well.
    for (const auto& line : lines) {
        const std::string path = line.substr(0, line.find(' '));
        EXPECT_THAT(run("frame " + path), ElementsAre(line, "ok"));
    }
    // With a path, tree lists what is below it and leaves out the instance itself: for
    // menu.digitlevel that is the digit bar alone.
    EXPECT_THAT(run("tree menu.digitlevel"), ElementsAre(run("frame menu.digitlevel.digitbar")[0], "ok"));
    EXPECT_THAT(run("tree menu.nosuchbutton"), ElementsAre("error: no instance menu.nosuchbutton"));
}

TEST_F(AutomationShellTest, TreeOfTheLevelScreenNamesTheKeysTheBarAndTheBall) {
    toMenu();
    // In the menu spel names nothing, so the press and two ticks have to come before the tree is
    // read.
    run("press menu.playbutton");
    run("tick 2");
    const auto lines = run("tree spel");
    for (const char* path :
         {"spel.knop1", "spel.okbalmovie", "spel.okbalmovie.okbal", "spel.barondermovie.baronder",
          "spel.barondermovie.baronder.knopquit", "spel.letter_e2"}) {
        // The " frame=" ties the match to the end of the path. Without it "spel.okbalmovie" would
        // also be found in the line of "spel.okbalmovie.okbal".
        EXPECT_THAT(lines, Contains(HasSubstr(std::string(path) + " frame="))) << path;
    }
}

TEST_F(AutomationShellTest, AStoreThatDoesNotExistIsNamedAsMissing) {
    // Asked twice: had the first read created the store, the second would answer null and not an
    // error.
    EXPECT_THAT(run("store nosuchstore key"), ElementsAre("error: no store nosuchstore"));
    EXPECT_THAT(run("store nosuchstore key"), ElementsAre("error: no store nosuchstore"))
        << "asking does not make it";
    EXPECT_EQ(disk.load("nosuchstore"), std::nullopt);
    // A store that exists but lacks the key answers null with "ok", unlike a missing store.
    // setstore, in contrast to store, creates what it names, so the last read finds 7.
    EXPECT_THAT(run("store tessamor_nlp_so nosuchkey"), ElementsAre("null", "ok"));
    EXPECT_THAT(run("setstore nosuchstore key 7"), ElementsAre("ok"));
    EXPECT_THAT(run("store nosuchstore key"), ElementsAre("7", "ok"));
}

TEST_F(AutomationShellTest, AStoreOnlyOnDiskIsRead) {
    // Saved straight to the disk, past the shell and the game, so the shell has to find the store
    // there. Answers are JSON, which is why the text comes back in quotes.
    disk.save("earlier_run", {{"key", "kept"}});
    EXPECT_THAT(run("store earlier_run key"), ElementsAre("\"kept\"", "ok"));
}

// What the game shows for the back key in the menu, as the single line the dialog command prints.
const std::string QUIT_DIALOG =
    R"({"title":"Quit Game","message":"Are you sure you want quit the game?","buttons":["More Games","Yes","No"]})";

// As a phone's back key cancels its dialog: no answer is given, and the one waiting opens.
TEST_F(AutomationShellTest, TheBackKeyCancelsTheOpenDialog) {
    toMenu();
    // No dialog is open yet, so this key goes to the game, which opens its quit dialog.
    run("key back");
    int answers = 0;
    // Shown while the quit dialog is still open, so it has to wait its turn. Its callback counts
    // answers, and a cancel must not count as one.
    driver.system().showAlert("Other", "waiting", {"OK"}, [&answers](int) { ++answers; });
    // Empties the list of events, so that the check further down shows what the cancels added:
    // nothing.
    run("events");
    EXPECT_THAT(run("key back"), ElementsAre("ok"));
    EXPECT_THAT(run("dialog"),
                ElementsAre(R"({"title":"Other","message":"waiting","buttons":["OK"]})", "ok"));
    EXPECT_THAT(run("key back"), ElementsAre("ok"));
    EXPECT_THAT(run("dialog"), ElementsAre("null", "ok"));
    EXPECT_THAT(run("events"), ElementsAre("ok")) << "no answer, no new dialog";
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(driver.system().exitRequested());
    EXPECT_THAT(run("key back"), ElementsAre("ok"));
    EXPECT_THAT(run("dialog"), ElementsAre(QUIT_DIALOG, "ok")) << "with none open the game has the key";
}

// Over an advert the back key closes it as its close button does; the game does not see the key.
TEST_F(AutomationShellTest, TheBackKeyClosesTheAdvertCard) {
    toMenu();
    int closed = 0;
    // The card lies over the game; its callback counts how often it is closed.
    driver.extensions().adScreen().showCard("com.rw.ane.ad.admob", "AdMob", "Headline",
                                            [&closed] { ++closed; });
    EXPECT_THAT(run("key back"), ElementsAre("ok"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(driver.extensions().adScreen().cardShown());
    // No quit dialog has opened, so the card used up the key.
    EXPECT_THAT(run("dialog"), ElementsAre("null", "ok"));
    // With the card gone the next back key reaches the game again, and closed stays at 1 because
    // the callback belongs to a single closing.
    run("key back");
    EXPECT_THAT(run("dialog"), ElementsAre(QUIT_DIALOG, "ok"));
    EXPECT_EQ(closed, 1);
}

TEST_F(AutomationShellTest, OtherKeysReachNeitherTheOpenDialogNorTheGame) {
    toMenu();
    run("key back");
    run("events");
    // The commands still answer "ok", as the keys are valid; the unchanged dialog after the loop
    // shows that they had no effect.
    for (const char* key : {"menu", "home", "a"}) {
        EXPECT_THAT(run(std::string("key ") + key), ElementsAre("ok"));
    }
    // Releasing the back key leaves the dialog open. Only the press cancels, so pressing and
    // releasing once cannot close two dialogs.
    EXPECT_THAT(run("keyup back"), ElementsAre("ok"));
    EXPECT_THAT(run("dialog"), ElementsAre(QUIT_DIALOG, "ok"));
}

TEST_F(AutomationShellTest, TheRunEndsWhenTheAppExits) {
    toMenu();
    run("key back");
    // execute is called directly here because run drops its result, so the stream has to be
    // emptied by hand.
    out.str("");
    // Buttons count from 0, so in the quit dialog 0 is More Games, 1 is Yes and 2 is No. The
    // command still writes its "ok" although the run ends with it.
    EXPECT_FALSE(shell.execute("answer 1")) << "Yes ends the app, and the run with it";
    EXPECT_EQ(out.str(), "ok\n");
    EXPECT_TRUE(driver.system().exitRequested());
}

} // namespace
