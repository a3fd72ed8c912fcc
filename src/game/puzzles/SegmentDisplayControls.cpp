/*
 * Carries a press from the controller's segment flags to the clips: the flag flips first, then the
 * clip is set from it. Numbers from 1 serve the clip names, and one is taken off wherever the
 * flags are indexed.
 */
#include "game/puzzles/SegmentDisplayControls.h"

#include "art/SegmentDisplayArt.h"
#include "game/qLOMVIL.h"

namespace {
void showSegment(qLOMVIL& c, std::size_t display, std::size_t segment) {
    if (engine::Clip* clip = c.spelPart(SegmentDisplayArt::segmentPath(display, segment))) {
        clip->gotoAndStop(c.lp.at(display - 1).at(segment - 1) ? SegmentDisplayArt::LIT
                                                               : SegmentDisplayArt::UNLIT);
    }
}
} // namespace

void SegmentDisplayControls::press(qLOMVIL& c, std::size_t display, std::size_t segment,
                                   const SegmentDisplays::Reading& target, Room::Action succes) {
    c.sound_klik.play();
    const bool opens = SegmentDisplays::flip(c.lp, display - 1, segment - 1, target);
    // Shown before the success runs, so the last segment already has its new look by then.
    showSegment(c, display, segment);
    if (opens) {
        succes(c);
    }
}

void SegmentDisplayControls::reset(qLOMVIL& c, const SegmentDisplays::Reading& target) {
    // Only as many displays as the target has are cleared.
    for (std::size_t display = 1; display <= target.size(); ++display) {
        c.lp.at(display - 1).fill(false);
        for (std::size_t segment = 1; segment <= SegmentDisplays::SEGMENTS; ++segment) {
            showSegment(c, display, segment);
        }
    }
}
