// The end screen after level 40: the sequel offer, the bar back in view, the more-games button.
#include "art/rooms/EndScreenArt.h"
#include "game/qLOMVIL.h"
#include "utils/ShareUtil.h"

namespace {
void setUpEndScreen(qLOMVIL& c) {
    ShareUtil::trySequel();
    if (auto* bar = c.spelPart("barondermovie")) {
        bar->visible = true;
    }
}

void onButtonkorvagamesClickEvent(qLOMVIL& c) {
    c.onButtonkorvagamesClickEvent();
}
} // namespace

namespace EndScreen {
const std::vector<Room>& rooms() {
    static const std::vector<Room> list = {
        {EndScreenArt::LEVEL, setUpEndScreen, {{EndScreenArt::MORE_GAMES, onButtonkorvagamesClickEvent}}},
    };
    return list;
}
} // namespace EndScreen
