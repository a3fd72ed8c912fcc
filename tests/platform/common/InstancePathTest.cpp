/*
 * Checks how a dotted path such as "menu.digitlevel.digitbar" names an instance of the running
 * game, for one path and for whole listings. The fixture brings the game to its menu first, so
 * there is a populated tree to search. lookUp tells whether a path names something, find whether
 * that is also on screen, and under returns pairs of path and instance that must lead back through
 * lookUp. Containers hung into the menu by the tests show which names a path cannot carry.
 */
#include "platform/common/InstancePath.h"

#include "game/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using platform::InstancePath;
using ::testing::Contains;
using ::testing::Not;

// Keeps the order and the duplicates of the listing, so tests can compare positions and count
// repeats.
std::vector<std::string> pathsOf(const std::vector<InstancePath::Named>& found) {
    std::vector<std::string> paths;
    for (const auto& named : found) {
        paths.push_back(named.path);
    }
    return paths;
}

class InstancePathTest : public GameFixture {
protected:
    void SetUp() override { startToMenu(); }

    engine::Container& menu() { return *game().mymenuscherm; }
    // Returns the child so that a test can hang more below it or compare its address later.
    std::shared_ptr<engine::Container> addToMenu(const std::string& name) {
        auto child = std::make_shared<engine::Container>();
        child->name = name;
        menu().addChild(child);
        return child;
    }
};

// On a fresh install the menu holds Continue, hidden: it exists, but is not on screen.
TEST_F(InstancePathTest, AHiddenInstanceExistsButIsNotOnScreen) {
    const struct {
        const char* path;
        bool exists;
        bool onScreen;
    } cases[] = {
        {"menu", true, true},
        {"menu.playbutton", true, true},
        {"menu.continuebutton", true, false},
        {"menu.digitlevel.digitbar", true, false},
        {"spel", false, false},
        {"menu.nosuchbutton", false, false},
        {"", false, false},
        {"menu.", false, false},
        {".menu", false, false},
        {"menu..playbutton", false, false},
        {"menu.playbutton.", false, false},
    };
    // Both calls are asked for each row: the digit bar must give a pointer from lookUp and null
    // from find. An empty segment, as in "menu..playbutton", matches nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InstancePath::lookUp(game(), c.path) != nullptr, c.exists);
        EXPECT_EQ(InstancePath::find(game(), c.path) != nullptr, c.onScreen);
    }
}

TEST_F(InstancePathTest, UnderListsEveryNameablePathDepthFirstAndEachNamesItsInstance) {
    const auto found = InstancePath::under(game(), "");
    ASSERT_FALSE(found.empty());
    for (const auto& named : found) {
        EXPECT_EQ(InstancePath::lookUp(game(), named.path), named.instance) << named.path;
    }
    const auto paths = pathsOf(found);
    const auto at = [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path); };
    ASSERT_NE(at("menu"), paths.end());
    EXPECT_LT(at("menu"), at("menu.digitlevel"));
    EXPECT_EQ(at("menu.digitlevel") + 1, at("menu.digitlevel.digitbar"))
        << "children right after their parent";
    EXPECT_THAT(paths, Contains("menu.continuebutton")) << "hidden instances are listed too";
}

TEST_F(InstancePathTest, UnderAPathStartsBelowIt) {
    EXPECT_EQ(pathsOf(InstancePath::under(game(), "menu.digitlevel")),
              std::vector<std::string>{"menu.digitlevel.digitbar"});
    EXPECT_TRUE(InstancePath::under(game(), "menu.nosuchbutton").empty());
}

TEST_F(InstancePathTest, InstancesNoPathCanNameAreLeftOutWithWhatIsUnderThem) {
    const auto unnamed = addToMenu("");
    auto belowUnnamed = std::make_shared<engine::Container>();
    belowUnnamed->name = "orphan";
    unnamed->addChild(belowUnnamed);
    const auto secondPlay = addToMenu("playbutton");
    auto belowSecond = std::make_shared<engine::Container>();
    belowSecond->name = "shadowed";
    secondPlay->addChild(belowSecond);
    addToMenu("with.dot");
    addToMenu("extra");

    const auto found = InstancePath::under(game(), "menu");
    const auto paths = pathsOf(found);
    EXPECT_THAT(paths, Contains("menu.extra"));
    // The paths these instances would get if names were simply joined with dots: the unnamed child
    // would be "menu." and its own child "menu..orphan".
    for (const char* unreachable : {"menu.", "menu..orphan", "menu.playbutton.shadowed", "menu.with.dot"}) {
        EXPECT_THAT(paths, Not(Contains(unreachable)));
    }
    // Two children bear this name but one path is listed; the loop below tells which of the two it
    // belongs to.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "menu.playbutton"), 1);
    for (const auto& named : found) {
        EXPECT_NE(named.instance, secondPlay.get()) << "the first playbutton takes the name";
    }
}

} // namespace
