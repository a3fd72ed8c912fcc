#pragma once

namespace engine {
class SymbolLibrary;
}

// Fills a symbol library with every symbol of the game.
class ArtLibrary {
public:
    static void defineAll(engine::SymbolLibrary& library);
};
