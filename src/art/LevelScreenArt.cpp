#include "art/LevelScreenArt.h"

#include "art/DoorArt.h"
#include "art/RoomArt.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

namespace {
constexpr int LAST_ROOM = RoomArt::ROOMS, END = RoomArt::END_SCREEN;

void placeFrame(engine::Symbol& s) {
    const char* letters[] = {"letter_e", "letter_s", "letter_c", "letter_a", "letter_p", "letter_e2"};
    for (int i = 0; i < 6; ++i) {
        s.placements.emplace_back(letters[i], "letter", 1, LAST_ROOM,
                                  300 + (i - 2.5) * LevelScreenArt::LETTER_GAP, LevelScreenArt::LETTER_Y);
    }
    s.placements.emplace_back("knop1", "bigknop", 1, 1, RoomArt::BIG_KEY_X, RoomArt::BIG_KEY_Y);
    const std::vector<engine::Placement> keys = RoomArt::controls();
    s.placements.insert(s.placements.end(), keys.begin(), keys.end());
    s.placements.emplace_back("deur", "deur", 1, LAST_ROOM, DoorArt::X, DoorArt::Y);
    s.placements.emplace_back("okbalmovie", "okbalmovie", 1, LAST_ROOM - 1);
    s.placements.emplace_back("buttonkorvagames", "buttonkorvagames", END, END, RoomArt::MORE_GAMES_X,
                              RoomArt::MORE_GAMES_Y);
    s.placements.emplace_back("barondermovie", "barondermovie", 1, END);
}
} // namespace

void LevelScreenArt::define(engine::SymbolLibrary& library) {
    engine::Symbol s;
    s.name = "spel";
    s.totalFrames = FRAMES;
    SymbolKit::stopOnEveryFrame(s);
    // Scenery sits lowest, behind the frame's controls.
    s.placements = RoomArt::scenery();
    placeFrame(s);
    s.draw = [](engine::Painter& p, const engine::Clip& clip) { RoomArt::draw(p, clip.currentFrame()); };
    library.define(std::move(s));
}
