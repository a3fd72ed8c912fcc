#pragma once

#include "art/rooms/RoomShell.h"

#include <optional>
#include <vector>

namespace engine {
class Painter;
}

// One room as the level screen shows it on the room's frame: its walls and floor, what stands in
// front of them (props, the hint, the panels that carry its keys), the controls its puzzle presses
// and the scenery that lives in it.
struct RoomLook {
    // A clip of the room that its puzzle reaches by its instance name: a control the player presses,
    // or a part the puzzle drives (a lamp, a picture).
    struct Control {
        const char* instance;
        const char* symbol;
        double x, y;
        double scale = 1;
    };
    // A scenery clip living in the room.
    struct Life {
        const char* symbol;
        double x, y;
    };

    int level;
    std::optional<RoomShell> shell;
    void (*draw)(engine::Painter&) = nullptr;
    std::vector<Control> controls = {};
    std::vector<Life> scenery = {};
    std::vector<Control> parts = {};
};
