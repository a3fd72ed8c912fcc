/*
 * Turns a wheel of a combination lock and rolls its drum to match. The values stay in the
 * controller and are reached through pointers, so the lock's rules change them directly.
 */
#include "game/puzzles/WheelControls.h"

#include "art/WheelArt.h"
#include "engine/Clip.h"
#include "game/qLOMVIL.h"

#include <string>

namespace {
CombinationWheels::Wheels wheelsOf(qLOMVIL& c, const CombinationWheels::Combination& lock) {
    CombinationWheels::Wheels all = {&c.dig1, &c.dig2, &c.dig3, &c.dig4, &c.dig5, &c.dig6};
    // Cut to the lock's length, so a lock of three leaves dig4 to dig6 alone; it may have six at
    // most, as further entries would be null.
    all.resize(lock.reads.size());
    return all;
}

engine::Clip* drumOf(qLOMVIL& c, const char* wheel) {
    engine::Clip* clip = c.spelPart(wheel);
    return clip != nullptr ? dynamic_cast<engine::Clip*>(clip->getChildByName("digitbar")) : nullptr;
}
} // namespace

void WheelControls::turn(qLOMVIL& c, const char* wheel, std::size_t i,
                         const CombinationWheels::Combination& lock, Room::Action succes) {
    c.sound_klik.play();
    const CombinationWheels::Wheels wheels = wheelsOf(c, lock);
    if (CombinationWheels::turn(wheels, i, lock)) {
        succes(c);
    }
    if (engine::Clip* drum = drumOf(c, wheel)) {
        // The value is read here, after the turn and any success, so the drum rolls to what the
        // wheel holds by then.
        drum->gotoAndPlay(WheelArt::rollLabel(*wheels[i]));
    }
}

void WheelControls::reset(qLOMVIL& c, const CombinationWheels::Combination& lock) {
    for (int* value : wheelsOf(c, lock)) {
        *value = 0;
    }
}
