#pragma once

namespace engine {
class SymbolLibrary;
}

// The promotion strip's parts: its background (25 % black, corners of a 10 x 10 ellipse, sized by its
// "width" and "height"), an app's logo (the clip's picture at its own size; the strip scales it) and
// an app's caption (the clip's text in white, centred in its "width", shrunk to fit).
class PromotionArt {
public:
    static void define(engine::SymbolLibrary& library);
};
