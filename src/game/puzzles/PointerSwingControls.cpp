/*
 * Passes the stage's pointer to the swing counter on each call and turns its answer into a lit
 * letter or the room's success. Box and count live in the controller, so start must come before
 * the first follow, or old values carry on.
 */
#include "game/puzzles/PointerSwingControls.h"

#include "engine/Platform.h"
#include "engine/Stage.h"
#include "game/puzzles/PointerSwings.h"
#include "game/qLOMVIL.h"

namespace {
PointerSwings::Box boxOf(qLOMVIL& c) {
    return {c.minx, c.miny, c.maxx, c.maxy};
}

const engine::Stage& stage() {
    return *engine::Platform::current().stage;
}
} // namespace

void PointerSwingControls::start(qLOMVIL& c) {
    c.teller = 0;
    PointerSwings::restart(boxOf(c), stage().mouseX, stage().mouseY);
}

void PointerSwingControls::follow(qLOMVIL& c, bool& done, Room::Action succes) {
    const std::optional<std::size_t> letter =
        PointerSwings::follow(boxOf(c), c.teller, stage().mouseX, stage().mouseY);
    if (!letter) {
        return;
    }
    if (c.teller == PointerSwings::TOP) {
        done = true;
    }
    c.letterRow().show(*letter, "on");
    if (done) {
        succes(c);
    }
}
