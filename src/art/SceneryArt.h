#pragma once

namespace engine {
class SymbolLibrary;
}

// The small life of the rooms: a blinking pair of eyes, a sleeping cat's tail and four birds, each
// pausing for a random while between its moves.
class SceneryArt {
public:
    static void define(engine::SymbolLibrary& library);
};
