#pragma once

#include <nlohmann/json.hpp>
#include <string>

class qLOMVIL;

namespace platform {

// What the page lets a test, or a curious player's console, read of the running game: an instance by
// its path, as the headless `frame` and `bounds` commands show it, and a field of the controller.
// It only reads.
class PageProbe {
public:
    // {"frame":N,"label":L,"playing":B,"visible":B,"armed":B,"bounds":{"x":..,"y":..,"w":..,"h":..}}
    // with the bounds in stage units (null without a hit shape), or null when the path names no clip.
    // Armed: it takes the player's press (the hand cursor is on and a listener is attached).
    static nlohmann::json frame(qLOMVIL& controller, const std::string& path);
    // The field's value, or null for an unknown name.
    static nlohmann::json field(const qLOMVIL& controller, const std::string& name);
};

} // namespace platform
