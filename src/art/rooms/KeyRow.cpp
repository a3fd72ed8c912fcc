/*
 * Spaces a row of keys evenly about its centre, hands them out as room controls and paints the
 * panel behind them. Controls and panel both get their positions from keyX, so they stay aligned.
 */
#include "art/rooms/KeyRow.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "engine/Painter.h"

// Four keys about 250 with a gap of 70 stand at 145, 215, 285 and 355.
double KeyRow::keyX(std::size_t i) const {
    return cx + (static_cast<double>(i) - (static_cast<double>(keys.size()) - 1) / 2) * gap;
}

std::vector<RoomLook::Control> KeyRow::controls() const {
    std::vector<RoomLook::Control> placed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        placed.push_back({keys[i].instance, keys[i].symbol, keyX(i), y, scale});
    }
    return placed;
}

// Needs at least one key: size() - 1 wraps on an empty row.
void KeyRow::drawPanel(engine::Painter& p) const {
    const double margin = 14, reach = KeyArt::KEY_SIZE * scale / 2 + margin;
    const double left = keyX(0) - reach, right = keyX(keys.size() - 1) + reach;
    const double top = y - reach, h = 2 * reach + 6;
    ArtKit::raisedPanel(p, left, top, right - left, h, 10, engine::Color::rgb(0x5E6A76),
                        engine::Color::rgb(0x3A444E));
    const engine::Paint screw = engine::Paint::solid(engine::Color::rgb(0x8A96A2));
    for (double x : {left + 7, right - 7}) {
        for (double sy : {top + 7, top + h - 7}) {
            p.fillCircle(x, sy, 2.5, screw);
        }
    }
}
