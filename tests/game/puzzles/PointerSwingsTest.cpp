/*
 * Follows a pointer with a box that grows around its path, and checks that a box wider or taller
 * than 200 units counts as a swing and starts again where the pointer is. Restart has to come
 * before the first follow, so that the box begins at a real position. The box and the count belong
 * to the test and are changed by the calls. Every tenth swing up to the sixtieth also gives a
 * letter to light.
 */
#include "game/puzzles/PointerSwings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Point {
    double x, y;
};

// The pointer as read tick by tick; the first reading starts the box.
struct SwingCase {
    const char* name;
    std::vector<Point> path;
    int swings;
};

// From a to b in steps of `step` units along x, both ends included.
std::vector<Point> sweep(double fromX, double toX, double step, double y = 240) {
    std::vector<Point> path;
    const double dir = toX > fromX ? 1 : -1;
    for (double x = fromX; dir * (toX - x) >= 0; x += dir * step) {
        path.push_back({x, y});
    }
    return path;
}

// The starting point isn't one of the times: 60 gives 61 points, the first at a and the next at b.
std::vector<Point> backAndForth(double a, double b, int times) {
    std::vector<Point> path = {{a, 240}};
    for (int i = 0; i < times; ++i) {
        path.push_back({i % 2 == 0 ? b : a, 240});
    }
    return path;
}

struct Pointer {
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
    int swings = 0;
    // The box refers to this object's own numbers, so changes made through a temporary box stay
    // here.
    PointerSwings::Box box() { return {minx, miny, maxx, maxy}; }
};

TEST(PointerSwings, ASwingIsABoxWiderThanTwoHundredUnits) {
    // From 100 to 300.9 the greatest x is cut to 300, which is exactly 200 and too little. From
    // 300 to 99.5 the least x is kept, and 200.5 counts. In the sweep from 0 to 450 by fives the
    // box passes 200 at 205, starts again there, passes it once more at 410 and has 40 left at the
    // end.
    const SwingCase cases[] = {
        {"exactly 200 across does not count", {{100, 240}, {300, 240}}, 0},
        {"201 across counts", {{100, 240}, {301, 240}}, 1},
        {"the greatest x loses its fraction", {{100, 240}, {300.9, 240}}, 0},
        {"the least x keeps its fraction", {{300, 240}, {99.5, 240}}, 1},
        {"201 down counts as across does", {{300, 100}, {300, 301}}, 1},
        {"across and down are measured apart", {{100, 100}, {250, 250}, {290, 290}}, 0},
        {"slow steps add up to a swing", sweep(100, 301, 1), 1},
        {"wandering inside the box never counts",
         {{100, 100}, {300, 300}, {100, 300}, {300, 100}, {200, 200}},
         0},
        {"one straight sweep of 450 counts twice", sweep(0, 450, 5), 2},
        {"the box starts again where the swing ended", {{100, 240}, {301, 240}, {150, 240}}, 1},
        {"and the way back is a swing of its own", {{100, 240}, {301, 240}, {100, 240}}, 2},
        {"sixty swings back and forth", backAndForth(40, 260, 60), 60},
    };
    for (const SwingCase& c : cases) {
        Pointer pointer;
        // The first point starts the box and is not followed, which is why the loop begins at 1.
        PointerSwings::restart(pointer.box(), c.path.front().x, c.path.front().y);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            PointerSwings::follow(pointer.box(), pointer.swings, c.path[i].x, c.path[i].y);
        }
        EXPECT_EQ(pointer.swings, c.swings) << c.name;
    }
}

TEST(PointerSwings, ABoxStartsAtThePointerWithItsGreatestCornerCut) {
    Pointer pointer;
    PointerSwings::restart(pointer.box(), 100.7, 50.2);
    EXPECT_DOUBLE_EQ(pointer.minx, 100.7);
    EXPECT_DOUBLE_EQ(pointer.miny, 50.2);
    // The cut puts the greatest corner just below the least one, 100 against 100.7, until a later
    // reading widens the box.
    EXPECT_EQ(pointer.maxx, 100);
    EXPECT_EQ(pointer.maxy, 50);
}

TEST(PointerSwings, EveryTenthSwingLightsTheNextLetterUpToTheSixtieth) {
    Pointer pointer;
    PointerSwings::restart(pointer.box(), 40, 240);
    std::map<int, std::size_t> lit;
    // Odd swings go to 260 and even ones back to 40. Each is 220 wide, so each call makes one
    // swing. The steps past TOP show that swings still count but light no more letters.
    for (int swing = 1; swing <= PointerSwings::TOP + 15; ++swing) {
        const auto letter =
            PointerSwings::follow(pointer.box(), pointer.swings, swing % 2 == 1 ? 260 : 40, 240);
        ASSERT_EQ(pointer.swings, swing);
        if (letter) {
            lit[swing] = *letter;
        }
    }
    const std::map<int, std::size_t> expected = {{10, 0}, {20, 1}, {30, 2}, {40, 3}, {50, 4}, {60, 5}};
    EXPECT_EQ(lit, expected);
}

} // namespace
