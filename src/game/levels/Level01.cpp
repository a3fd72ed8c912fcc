// Level 1: one big key; each press lights the next letter, the sixth opens the door.
#include "art/rooms/Level01Art.h"
#include "game/qLOMVIL.h"

namespace {
void setUpLevel1(qLOMVIL& c) {
    c.telklik = 0;
}

void onL1Knop1ClickEvent(qLOMVIL& c) {
    c.playSpelPart(Level01Art::BIG_KEY, 2);
    c.sound_klik.play();
    const int letters = static_cast<int>(qLOMVIL::LETTERS.size());
    if (c.telklik >= 0 && c.telklik < letters) {
        if (auto* letter = c.spelPart(qLOMVIL::LETTERS[static_cast<std::size_t>(c.telklik)])) {
            letter->gotoAndStop("on");
        }
    }
    if (c.telklik == letters - 1) {
        c.roomSolved();
    }
    ++c.telklik;
}
} // namespace

namespace Level01 {
const std::vector<Room>& rooms() {
    static const std::vector<Room> list = {
        {1, setUpLevel1, {{Level01Art::BIG_KEY, onL1Knop1ClickEvent}}},
    };
    return list;
}
} // namespace Level01
