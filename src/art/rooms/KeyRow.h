#pragma once

#include "art/rooms/RoomLook.h"

#include <cstddef>
#include <vector>

namespace engine {
class Painter;
}

// A row of keys on one wall panel. Rows stay below the letter row, left of the door and above the
// place where the success ball rests.
struct KeyRow {
    struct Key {
        const char* instance;
        const char* symbol;
    };

    std::vector<Key> keys;
    double cx, y, gap, scale;

    double keyX(std::size_t i) const;
    std::vector<RoomLook::Control> controls() const;
    void drawPanel(engine::Painter& p) const;
};
