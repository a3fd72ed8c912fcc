/*
 * Feeds rows of SDL window events, one at a time, to a tracker made fresh for each row and
 * compares the changes it reports with the row's list. A plain test beside these looks at the
 * state the tracker holds between events. The window counts as active before the first event, so a
 * focus gain at the start reports nothing.
 */
#include "platform/sdl/ForegroundTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ForegroundTracker;
using Change = ForegroundTracker::Change;
using ::testing::ElementsAreArray;

struct SequenceCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    std::vector<Change> changes; // the changes reported, in order; None left out
};

class ForegroundTrackerTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ForegroundTrackerTest, ReportsEachChangeOnce) {
    ForegroundTracker tracker;
    std::vector<Change> changes;
    for (const SDL_WindowEventID event : GetParam().events) {
        // None is dropped here, so a row shows which changes come and in what order, but not which
        // event brought each one.
        if (const Change change = tracker.onWindowEvent(event); change != Change::None) {
            changes.push_back(change);
        }
    }
    EXPECT_THAT(changes, ElementsAreArray(GetParam().changes));
}

// Focus loss and minimising overlap: in MinimisedAndRestored the first gives Deactivated and the
// second adds nothing, and of the restore and the focus gain just one gives Activated.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ForegroundTrackerTest,
    ::testing::Values(
        SequenceCase{"StartsActive", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN}, {}},
        SequenceCase{"FocusLostAndBack",
                     {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                     {Change::Deactivated, Change::Activated}},
        SequenceCase{"MinimisedAndRestored",
                     {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                      SDL_WINDOWEVENT_FOCUS_GAINED},
                     {Change::Deactivated, Change::Activated}},
        SequenceCase{"MinimisedWithoutFocusEvents",
                     {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                     {Change::Deactivated, Change::Activated}},
        SequenceCase{"OtherEventsChangeNothing",
                     {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                      SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE},
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForegroundTracker, TellsWhetherActive) {
    ForegroundTracker tracker;
    EXPECT_TRUE(tracker.active());
    tracker.onWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(tracker.active());
}

} // namespace
