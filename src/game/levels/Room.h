#pragma once

#include "engine/PointerEvent.h"

#include <vector>

class qLOMVIL;

// One room of the game, described once: its level, its set-up (its branch of initLevel), the
// controls it arms with their handlers, and its per-tick step (its branch of levelLoop), if any.
// A room ends by calling its success routine, which hands over to the level change.
struct Room {
    using Action = void (*)(qLOMVIL&);

    // A control armed after the set-up and disarmed by the room's success.
    struct Control {
        const char* instance;
        Action handler;
        engine::PointerType event = engine::PointerType::Down;
    };

    int level;
    Action setUp;
    std::vector<Control> controls = {};
    Action step = nullptr;
};
