/*
 * Builds the symbol "spel", whose frame number doubles as the room number. Scenery, parts and
 * controls come from the RoomLooks entries and are placed on their own room's frame, while the
 * letters, the door and the two movies span a range of frames. The room's picture is looked up
 * from the current frame at each draw.
 */
#include "art/LevelScreenArt.h"

#include "art/DoorArt.h"
#include "art/SymbolKit.h"
#include "art/rooms/RoomLooks.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <string>

namespace {
constexpr int LAST_ROOM = LevelScreenArt::ROOMS, END = LevelScreenArt::END_SCREEN;

// Each scenery clip on its room's frame only, named after its symbol and its room.
void placeScenery(engine::Symbol& s) {
    for (const auto& [level, look] : RoomLooks::byLevel()) {
        for (const RoomLook::Life& life : look->scenery) {
            s.placements.emplace_back(std::string(life.symbol) + std::to_string(level), life.symbol, level,
                                      level, life.x, life.y);
        }
    }
}

void place(engine::Symbol& s, int level, const std::vector<RoomLook::Control>& clips) {
    for (const RoomLook::Control& clip : clips) {
        // The scale is set through the returned reference, which holds only until the next
        // emplace_back may move the placements.
        engine::Placement& placed =
            s.placements.emplace_back(clip.instance, clip.symbol, level, level, clip.x, clip.y);
        placed.scaleX = placed.scaleY = clip.scale;
    }
}

// The parts a room's puzzle drives sit behind its controls.
void placeControls(engine::Symbol& s) {
    for (const auto& [level, look] : RoomLooks::byLevel()) {
        place(s, level, look->parts);
        place(s, level, look->controls);
    }
}

void placeFrame(engine::Symbol& s) {
    for (std::size_t i = 0; i < LevelScreenArt::LETTERS.size(); ++i) {
        s.placements.emplace_back(LevelScreenArt::LETTERS[i], "letter", 1, LAST_ROOM,
                                  LevelScreenArt::letterX(i), LevelScreenArt::LETTER_Y);
    }
    placeControls(s);
    s.placements.emplace_back("deur", "deur", 1, LAST_ROOM, DoorArt::X, DoorArt::Y);
    // Ends at room 39, one short of the door, whereas the next clip runs on to the end screen,
    // frame 41.
    s.placements.emplace_back("okbalmovie", "okbalmovie", 1, LAST_ROOM - 1);
    s.placements.emplace_back("barondermovie", "barondermovie", 1, END);
}

void drawRoom(engine::Painter& p, int level) {
    // A level without a look draws nothing and a look may lack a shell; the shell goes first so
    // the room paints over it.
    if (const RoomLook* look = RoomLooks::find(level)) {
        if (look->shell) {
            look->shell->draw(p);
        }
        look->draw(p);
    }
}
} // namespace

void LevelScreenArt::define(engine::SymbolLibrary& library) {
    engine::Symbol s;
    s.name = "spel";
    s.totalFrames = FRAMES;
    // Playing on by itself would carry the clip from one room into the next.
    SymbolKit::stopOnEveryFrame(s);
    // Scenery sits lowest, behind the frame's controls.
    placeScenery(s);
    placeFrame(s);
    s.draw = [](engine::Painter& p, const engine::Clip& clip) { drawRoom(p, clip.currentFrame()); };
    library.define(std::move(s));
}
