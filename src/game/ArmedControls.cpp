/*
 * Switches controls on and off for the player by pairing a hand cursor with one listener per arm
 * call. The listener id kept for each control lets a later disarm find it again.
 */
#include "game/ArmedControls.h"

#include <algorithm>

void ArmedControls::arm(engine::DisplayObject& control, engine::PointerType type, Handler handler) {
    // Controls dropped with their screen leave nothing to disarm.
    std::erase_if(entries_, [](const Entry& e) { return e.control.expired(); });
    control.useHandCursor = true;
    const int listener = control.addListener(type, [handler](engine::PointerEvent&) { handler(); });
    // Arming twice stores two entries, both of which disarm removes. The control must belong to a
    // shared_ptr, or the weak pointer is empty.
    entries_.push_back({control.weak_from_this(), listener});
}

void ArmedControls::disarm(engine::DisplayObject& control) {
    control.useHandCursor = false;
    std::erase_if(entries_, [&control](const Entry& e) {
        if (e.control.lock().get() != &control) {
            return false;
        }
        control.removeListener(e.listener);
        return true;
    });
}

bool ArmedControls::isArmed(const engine::DisplayObject& control) const {
    return control.useHandCursor && std::any_of(entries_.begin(), entries_.end(), [&control](const Entry& e) {
               return e.control.lock().get() == &control;
           });
}
