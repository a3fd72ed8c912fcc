/*
 * Climbs two parents up from a clip; a missing parent or one that is no link gives null.
 */
#include "art/ControllerLink.h"

#include "engine/Container.h"

ControllerLink* ControllerLink::of(const engine::DisplayObject& clip) {
    const engine::Container* screen = clip.parent();
    engine::Container* controller = screen != nullptr ? screen->parent() : nullptr;
    return dynamic_cast<ControllerLink*>(controller);
}
