#pragma once

#include <array>

namespace engine {
class Painter;
class SymbolLibrary;
} // namespace engine

// The turning leaves of level 8: four leaf clips, alike but for the controller field each writes.
// A leaf rests in one of four positions, a quarter turn apart (1 upright); a press on its hit area
// "bbutton" turns it on by a quarter, and on coming to rest it writes its position to the
// controller and arms its hit area again.
class LeafArt {
public:
    struct Leaf {
        const char* instance;
        const char* symbol;
        const char* positionField;
    };
    static constexpr std::array<Leaf, 4> LEAVES = {{{"blad1", "bladmovie", "blad1pos"},
                                                    {"blad2", "bladmovie2", "blad2pos"},
                                                    {"blad3", "blad3movie", "blad3pos"},
                                                    {"blad4", "bladmovie4", "blad4pos"}}};
    static constexpr const char* BUTTON = "bbutton";
    // Resting frames of positions 1 to 4, and the labels that show them (position 1: frame 1).
    static constexpr std::array<int, 4> RESTING_FRAMES = {1, 10, 20, 30};
    static constexpr std::array<const char*, 4> POSITION_LABELS = {"", "b", "c", "d"};
    static constexpr int FRAMES = 39;
    static constexpr double RADIUS = 40;

    static void define(engine::SymbolLibrary& library);
    // A leaf upright at the origin: the tip points up and the brown stalk down, and the side veins
    // rise towards the tip, so a leaf turned upside down or sideways is plain to see.
    static void drawUpright(engine::Painter& p);
    // The leaf's turn on a frame, in degrees clockwise from upright.
    static double angleAt(int frame);
};
