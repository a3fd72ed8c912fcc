/*
 * Plays the small clips of the screen tick by tick and checks the frames they reach, the sounds
 * they make and where they come to rest: keys, door, ball, bar and digit strip. Sounds and state
 * writes are read from lists kept by the fixture's controller, and a door that is on no screen
 * leaves the sounds empty. The ball has the longest path: it rolls in, can be pressed from frame
 * 60, answers one press by writing the game state, and is then disarmed.
 */
#include "ArtFixture.h"

#include "art/DigitArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class KeyArtTest : public ArtFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyArtTest, PressGoesInAndSpringsBackToFrameOne) {
    engine::Clip& key = create(GetParam());
    key.gotoAndPlay(2);
    std::vector<int> shown = {key.currentFrame()};
    for (int i = 0; i < 10; ++i) {
        tick(key);
        shown.push_back(key.currentFrame());
    }
    // Frame 7 sends the key straight back to frame 1, so 7 itself is never on screen.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(key.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyArtTest,
                         ::testing::Values("knop", "bigknop", "knoparrow", "knoplock", "knopselect",
                                           "knopswitch"));

class DoorArtTest : public ArtFixture {};

TEST_F(DoorArtTest, OpensToFrame65WithOneCreakAtFrame17) {
    engine::Clip& door = onScreen("deur");
    std::vector<int> creakFrames;
    door.gotoAndPlay(2);
    // From frame 2 the door needs 63 ticks to reach 65; the rest of the 100 show that it stays
    // there and makes no second creak.
    for (int i = 0; i < 100; ++i) {
        const std::size_t before = controller->sounds.size();
        tick(door);
        if (controller->sounds.size() > before) {
            creakFrames.push_back(door.currentFrame());
        }
    }
    EXPECT_EQ(controller->sounds, std::vector<std::string>{"sound_deur"});
    EXPECT_EQ(creakFrames, std::vector<int>{17});
    EXPECT_EQ(door.currentFrame(), 65);
    EXPECT_FALSE(door.isPlaying());
}

TEST_F(DoorArtTest, DoorOffAScreenOpensSilently) {
    engine::Clip& door = create("deur");
    door.gotoAndPlay(2);
    tick(door, 70);
    EXPECT_EQ(door.currentFrame(), 65);
    EXPECT_TRUE(controller->sounds.empty());
}

class BallArtTest : public ArtFixture {
protected:
    engine::Clip& movie = onScreen("okbalmovie");
    engine::DisplayObject& ball() { return *movie.childByPlacement("okbal"); }
    // Either sign counts as armed, so a false result means that both the cursor and the listener
    // are gone.
    bool armed() { return ball().useHandCursor || ball().hasListener(engine::PointerType::Down); }
    // Goes through the stage at the ball's centre instead of calling a listener, so hit testing
    // takes part as it does in play.
    void press() {
        const engine::Point centre = ball().stageBounds()->centre();
        platform.platform.stage->pointerDown(centre.x, centre.y);
        platform.platform.stage->pointerUp(centre.x, centre.y);
    }
    int gameStateWrites() {
        return static_cast<int>(std::count_if(controller->writes.begin(), controller->writes.end(),
                                              [](const auto& w) { return w.name == "gameState"; }));
    }
};

TEST_F(BallArtTest, RestsHiddenAndUnarmedOnFrameOne) {
    EXPECT_EQ(movie.currentFrame(), 1);
    EXPECT_FALSE(ball().visible);
    EXPECT_FALSE(armed());
}

TEST_F(BallArtTest, RollsInChimesAtFrame47AndArmsOnlyAtFrame60) {
    movie.gotoAndPlay(2);
    std::vector<int> chimeFrames;
    // The last pass checks frame 59, because the movie stops on 60 and ends the loop before that
    // frame is tested. The limit of 70 ends the loop if the movie runs on.
    while (movie.isPlaying() && movie.currentFrame() < 70) {
        EXPECT_FALSE(armed()) << "frame " << movie.currentFrame();
        EXPECT_TRUE(ball().visible);
        const std::size_t before = controller->sounds.size();
        tick(movie);
        if (controller->sounds.size() > before) {
            chimeFrames.push_back(movie.currentFrame());
        }
    }
    EXPECT_EQ(controller->sounds, std::vector<std::string>{"sound_ok"});
    EXPECT_EQ(chimeFrames, std::vector<int>{47});
    EXPECT_EQ(movie.currentFrame(), 60);
    EXPECT_TRUE(ball().useHandCursor);
    EXPECT_TRUE(ball().hasListener(engine::PointerType::Down));
    auto bounds = ball().stageBounds();
    EXPECT_GE(bounds->w, 60);
    EXPECT_GE(bounds->h, 60);
}

TEST_F(BallArtTest, PressWritesTheLevelUpStateOnceAndDisarms) {
    movie.gotoAndPlay(2);
    tick(movie, 70);
    press();
    press();
    EXPECT_EQ(gameStateWrites(), 1);
    EXPECT_EQ(controller->getField("gameState"), 150);
    EXPECT_FALSE(armed());
}

TEST_F(BallArtTest, FrameOneDisarmsAnArmedBall) {
    movie.gotoAndStop(60);
    ASSERT_TRUE(armed());
    movie.gotoAndStop(1);
    EXPECT_FALSE(armed());
    // Frame 60 is asked for twice on purpose: a second listener would show as a second write from
    // the one press.
    movie.gotoAndStop(60);
    movie.gotoAndStop(60);
    press();
    EXPECT_EQ(gameStateWrites(), 1) << "arming twice still answers one press";
}

class BarArtTest : public ArtFixture {};

TEST_F(BarArtTest, DipMovesTheSameStripAndReturnsToRest) {
    engine::Clip& movie = create("barondermovie");
    engine::DisplayObject* strip = movie.childByPlacement("baronder");
    ASSERT_NE(strip, nullptr);
    const double restY = strip->y;
    double lowest = restY;
    movie.gotoAndPlay(2);
    for (int i = 0; i < 20; ++i) {
        // The dip must move the strip that is already there; a new strip put in its place would
        // differ from the pointer taken at the start.
        EXPECT_EQ(movie.childByPlacement("baronder"), strip);
        // y grows downwards, so the lowest point is the largest y.
        lowest = std::max(lowest, strip->y);
        tick(movie);
    }
    EXPECT_GT(lowest, restY + 10);
    EXPECT_FALSE(movie.isPlaying());
    // Compared exactly, so a dip that leaves even a small offset behind fails.
    EXPECT_EQ(strip->y, restY);
    EXPECT_EQ(movie.childByPlacement("baronder"), strip);
}

class DigitArtTest : public ArtFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DigitArtTest, RollEndsAtRestOnItsNumber) {
    const int number = GetParam();
    engine::Clip& strip = create("digitbar");
    // The roll starts on a frame that shows another value, so ending on the number proves that the
    // strip moved. It has 12 ticks to get there.
    strip.gotoAndPlay(DigitArt::rollLabel(number));
    EXPECT_NE(DigitArt::valueShownAt(strip.currentFrame()), number) << "it starts off the number";
    tick(strip, 12);
    EXPECT_FALSE(strip.isPlaying());
    EXPECT_EQ(DigitArt::valueShownAt(strip.currentFrame()), number);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DigitArtTest, ::testing::Values(1, 11, 39));

class DigitStripArtTest : public ArtFixture {};

TEST_F(DigitStripArtTest, RestsOnEveryNumberLabel) {
    engine::Clip& strip = create("digitbar");
    EXPECT_EQ(DigitArt::valueShownAt(strip.currentFrame()), 1);
    for (int number = 2; number <= 40; ++number) {
        const std::string label = DigitArt::restLabel(number);
        // The strip is set playing on the label, so the label's frame must stop it itself, or
        // three ticks would carry it onwards.
        strip.gotoAndPlay(label);
        tick(strip, 3);
        EXPECT_EQ(strip.currentFrame(), strip.frameOf(label)) << label;
        EXPECT_EQ(DigitArt::valueShownAt(strip.currentFrame()), number) << label;
    }
}

} // namespace
