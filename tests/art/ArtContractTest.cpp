/*
 * Checks the game's symbols in two ways. Tables of expected frames, labels and placements are
 * compared with the definitions in platform.symbols, which the fixture has filled, and then clips
 * built from those symbols are moved through their frames to see where they rest and how large
 * their areas are. symbolCases() serves two tests: one compares symbols with it, the other takes
 * it as the list of parents whose placements are measured. Frame numbers start at 1 and ranges
 * include both ends.
 */
#include "ArtFixture.h"

#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/rooms/Level01Art.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A frames value of 0 means the frame count is not compared. Labels are a minimum: the symbol may
// carry others without failing, and an empty list checks none.
struct SymbolCase {
    std::string name;
    int frames;
    std::vector<std::string> labels;
};

// Both ends count, so numbered("loop", 1, 2) gives loop1 and loop2. A from above to gives an empty
// list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) {
        names.push_back(prefix + std::to_string(n));
    }
    return names;
}

// The first list is taken by value, so the insertion leaves the caller's list alone. For digitbar
// it gives dd2 to dd40 followed by d1 to d39, 39 + 39 = 78 labels.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<SymbolCase>& symbolCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<SymbolCase> cases = {
        {"letter", 0, {"off", "on",  "offon", "onoff", "offoff", "onon", "offb", "offm", "onb", "onm",
                       "bm",  "bon", "mon",   "mb",    "ony",    "by",   "yb",   "my",   "ym",  "yon"}},
        {"knop", 7, {}},
        {"bigknop", 7, {}},
        {"knoparrow", 7, {}},
        {"knoplock", 7, {}},
        {"knopselect", 7, {}},
        {"knopswitch", 7, {}},
        {"knophold", 2, {}},
        {"deur", 65, {}},
        {"okbalmovie", 60, {}},
        {"okbal", 1, {}},
        {"barondermovie", 0, {}},
        {"baronder", 1, {}},
        {"escape", 41, {}},
        {"spel", 41, {}},
        {"menuscherm", 1, {}},
        {"digitbar", 0, joined(numbered("dd", 2, 40), numbered("d", 1, 39))},
        {"digitlevel", 1, {}},
        {"digitlevelbar", 1, {}},
        {"buttonkorvagames", 1, {}},
        {"ooglid", 0, {}},
        {"staartmov", 0, numbered("loop", 1, 2)},
        {"vogelhuptescape", 0, numbered("loop", 1, 6)},
        {"vogelkijkopmovie", 0, numbered("loop", 1, 2)},
        {"vogelpiktmovie", 0, {}},
        {"vogeleindjump", 0, numbered("loop", 1, 11)},
    };
    return cases;
}

class ArtContractTest : public ArtFixture {};

TEST_F(ArtContractTest, EverySymbolExistsWithItsFramesAndLabels) {
    for (const SymbolCase& c : symbolCases()) {
        SCOPED_TRACE(c.name);
        // A missing symbol ends the whole test here, not just this case, so the lookup below is
        // made only for a symbol that exists.
        ASSERT_TRUE(platform.symbols.has(c.name));
        const engine::Symbol& symbol = platform.symbols.symbol(c.name);
        if (c.frames > 0) {
            EXPECT_EQ(symbol.totalFrames, c.frames);
        }
        for (const std::string& label : c.labels) {
            EXPECT_TRUE(symbol.labels.count(label)) << label;
        }
    }
}

// One named child of a parent symbol, with the first and last parent frame it is present on.
// {"spel", "deur", 1, 40} means it is gone on frame 41.
struct PlacementCase {
    std::string parent;
    std::string instance;
    int first;
    int last;
};

TEST_F(ArtContractTest, ChildrenSitOnTheirFrames) {
    std::vector<PlacementCase> cases = {
        {"spel", "deur", 1, 40},
        {"spel", "okbalmovie", 1, 39},
        {"spel", "barondermovie", 1, 41},
        {"spel", Level01Art::BIG_KEY, 1, 1},
        {"spel", "buttonkorvagames", 41, 41},
        {"okbalmovie", "okbal", 1, 60},
        {"baronder", "escape", 1, 1},
        {"baronder", "knopabout", 1, 1},
        {"baronder", "knopquit", 1, 1},
        {"baronder", "knopmusic", 1, 1},
        {"baronder", "vogel", 1, 1},
        {"knopmusic", "speakersound", 1, 1},
        {"digitlevel", "digitbar", 1, 1},
        {"menuscherm", "playbutton", 1, 1},
        {"menuscherm", "continuebutton", 1, 1},
        {"menuscherm", "digitlevelbar", 1, 1},
        {"menuscherm", "digitlevel", 1, 1},
        {"menuscherm", "kgamesbutton", 1, 1},
        {"menuscherm", "vogeleindjump", 1, 1},
    };
    // The letters come from LETTERS rather than the table, so a change to that list or to ROOMS is
    // followed here in both parents.
    for (const char* letter : LevelScreenArt::LETTERS) {
        cases.push_back({"spel", letter, 1, LevelScreenArt::ROOMS});
        cases.push_back({"menuscherm", letter, 1, 1});
    }
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.parent + "/" + c.instance);
        const auto& placements = platform.symbols.symbol(c.parent).placements;
        // Takes the first placement with this instance name. A later placement reusing the name is
        // not looked at.
        auto it = std::find_if(placements.begin(), placements.end(),
                               [&c](const engine::Placement& p) { return p.instanceName == c.instance; });
        ASSERT_NE(it, placements.end());
        EXPECT_EQ(it->firstFrame, c.first);
        EXPECT_EQ(it->lastFrame, c.last);
        // The instance name and the symbol name can differ, so the symbol behind the placement is
        // looked up separately.
        EXPECT_TRUE(platform.symbols.has(it->symbol));
    }
}

TEST_F(ArtContractTest, BarStripChildKeepsItsNameOnTheMovie) {
    const auto& placements = platform.symbols.symbol("barondermovie").placements;
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].instanceName, "baronder");
    // The span is compared with the movie's own length, because symbolCases() leaves that length
    // unchecked with a 0.
    EXPECT_EQ(placements[0].firstFrame, 1);
    EXPECT_EQ(placements[0].lastFrame, platform.symbols.symbol("barondermovie").totalFrames);
}

TEST_F(ArtContractTest, RestingClipsStayOnFrameOne) {
    for (const char* name :
         {"letter", "knop", "bigknop", "deur", "okbalmovie", "barondermovie", "escape", "digitbar", "spel"}) {
        SCOPED_TRACE(name);
        engine::Clip& clip = create(name);
        // Five ticks would carry a playing clip of several frames off frame 1, so still being
        // there shows that it stopped by itself.
        tick(clip, 5);
        EXPECT_EQ(clip.currentFrame(), 1);
        EXPECT_FALSE(clip.isPlaying());
    }
}

struct StillCase {
    const char* name;
    int frames;
};

TEST_F(ArtContractTest, EveryFrameOfTheScreenAndTheLevelMarkStops) {
    for (const StillCase c : {StillCase{"spel", 41}, StillCase{"escape", 41}}) {
        engine::Clip& clip = create(c.name);
        for (int frame = 1; frame <= c.frames; ++frame) {
            // gotoAndPlay sets the clip going again on each frame, so only a stop belonging to
            // that frame can hold it through the two ticks.
            clip.gotoAndPlay(frame);
            tick(clip, 2);
            EXPECT_EQ(clip.currentFrame(), frame) << c.name;
            EXPECT_FALSE(clip.isPlaying()) << c.name;
        }
    }
}

// Every object on a screen that takes the pointer is at least a fingertip on both axes.
void expectFingertipSized(const engine::DisplayObject& object, const std::string& path) {
    // Hiding an object takes its whole subtree out of the check, since the children are not
    // visited either.
    if (!object.visible) {
        return;
    }
    // An object without bounds has no size to check, but its children are still visited below.
    if (auto bounds = object.stageBounds()) {
        // The tiny allowance absorbs rounding in the bounds: 39.9999999995 passes, 39.9 does not.
        EXPECT_GE(bounds->w, 40 - 1e-9) << path;
        EXPECT_GE(bounds->h, 40 - 1e-9) << path;
    }
    if (auto* container = dynamic_cast<const engine::Container*>(&object)) {
        for (const auto& child : container->children()) {
            expectFingertipSized(*child, path + "/" + child->name);
        }
    }
}

TEST_F(ArtContractTest, EveryPressableControlIsAtLeastFortyUnits) {
    engine::Clip& menu = onScreen("menuscherm");
    expectFingertipSized(menu, "menuscherm");
    engine::Clip& level = onScreen("spel");
    // Frames have different children, such as buttonkorvagames on frame 41 alone, so the tree is
    // walked again after each move.
    for (int frame = 1; frame <= 41; ++frame) {
        level.gotoAndStop(frame);
        expectFingertipSized(level, "spel@" + std::to_string(frame));
    }
}

TEST_F(ArtContractTest, EverySymbolHitShapeIsAtLeastFortyUnitsWherePlaced) {
    for (const SymbolCase& c : symbolCases()) {
        for (const engine::Placement& placement : platform.symbols.symbol(c.name).placements) {
            const auto& shape = platform.symbols.symbol(placement.symbol).hitShape;
            if (shape) {
                // Only the placement's own scale is applied, so a box 20 wide needs a scaleX of at
                // least 2. Scaling further up the tree is not counted, unlike the stage bounds
                // used in the test above.
                EXPECT_GE(shape->box.w * placement.scaleX, 40) << c.name << "/" << placement.instanceName;
                EXPECT_GE(shape->box.h * placement.scaleY, 40) << c.name << "/" << placement.instanceName;
            }
        }
    }
}

TEST_F(ArtContractTest, LettersOfTheRowFollowTheirInstanceNames) {
    engine::Clip& level = onScreen("spel");
    const std::vector<std::pair<std::string, std::string>> row = {{"letter_e", "E"}, {"letter_s", "S"},
                                                                  {"letter_c", "C"}, {"letter_a", "A"},
                                                                  {"letter_p", "P"}, {"letter_e2", "E"}};
    // Each letter must stand strictly right of the one before. Starting at -1 lets the first
    // letter stand at x 0.
    double lastX = -1;
    for (const auto& [instance, glyph] : row) {
        auto* letter = level.getChildByName(instance);
        ASSERT_NE(letter, nullptr) << instance;
        EXPECT_EQ(LetterArt::glyphOf(letter->name), glyph);
        EXPECT_GT(letter->x, lastX) << instance;
        lastX = letter->x;
        auto bounds = letter->stageBounds();
        ASSERT_TRUE(bounds);
        // Holds the row within the band from y 15 to y 100 of the stage, measured on the letter's
        // bounds and not on its origin.
        EXPECT_GE(bounds->y, 15);
        EXPECT_LE(bounds->y + bounds->h, 100);
    }
}

} // namespace
