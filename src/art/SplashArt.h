#pragma once

namespace engine {
class SymbolLibrary;
}

// The controller's own timeline (the backdrop behind every screen) and the splash picture.
class SplashArt {
public:
    static void define(engine::SymbolLibrary& library);
};
