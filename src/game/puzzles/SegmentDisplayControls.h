#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/SegmentDisplays.h"

#include <cstddef>

// The controller's side of the segment display rooms: the displays led1 .. led6 with their segments
// p1 .. p7, each segment's flag l<display>p<segment> (the controller's lp), frame 1 unlit, frame 2 lit.
// Displays and segments are numbered from 1, as their names are.
class SegmentDisplayControls {
public:
    // A press on a segment: the click, the segment flipped and shown lit or unlit, and the room's
    // success once the displays show the target.
    static void press(qLOMVIL& c, std::size_t display, std::size_t segment,
                      const SegmentDisplays::Reading& target, Room::Action succes);
    // The room's start: every segment of the target's displays unlit.
    static void reset(qLOMVIL& c, const SegmentDisplays::Reading& target);
};
