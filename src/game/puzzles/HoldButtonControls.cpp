/*
 * Moves mousedown and the button's picture together on a press or release.
 */
#include "game/puzzles/HoldButtonControls.h"

#include "art/HoldButtonArt.h"
#include "game/qLOMVIL.h"

namespace {
void show(qLOMVIL& c, int frame) {
    // Where the button is not found only the picture is skipped; press and release still set
    // mousedown.
    if (auto* button = c.spelPart(HoldButtonArt::INSTANCE)) {
        button->gotoAndStop(frame);
    }
}
} // namespace

void HoldButtonControls::press(qLOMVIL& c) {
    c.sound_klik.play();
    c.mousedown = true;
    show(c, HoldButtonArt::HELD);
}

void HoldButtonControls::release(qLOMVIL& c) {
    show(c, HoldButtonArt::RELEASED);
    c.mousedown = false;
}

// Changes the picture alone and leaves mousedown as it was, unlike release.
void HoldButtonControls::showReleased(qLOMVIL& c) {
    show(c, HoldButtonArt::RELEASED);
}
