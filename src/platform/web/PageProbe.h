#pragma once

#include <nlohmann/json.hpp>
#include <string>

class qLOMVIL;

namespace platform {

class SimAdScreen;

// What the page lets a test, or a curious player's console, read of the running game: an instance by
// its path, as the headless `frame` and `bounds` commands show it, a field of the controller, and
// the stand-in advert card.
// It only reads.
class PageProbe {
public:
    // {"frame":N,"label":L,"playing":B,"visible":B,"armed":B,"bounds":{"x":..,"y":..,"w":..,"h":..}}
    // with the bounds in stage units (null without a hit shape), or null when the path names no clip.
    // Armed: it takes the player's press (the hand cursor is on and a listener is attached).
    static nlohmann::json frame(qLOMVIL& controller, const std::string& path);
    // The field's value, or null for an unknown name.
    static nlohmann::json field(const qLOMVIL& controller, const std::string& name);
    // {"card":NETWORK,"close":{"x":..,"y":..,"w":..,"h":..}} for the advert card up, in stage units, or
    // {"card":null} when none is.
    static nlohmann::json adverts(const SimAdScreen& ads);
};

} // namespace platform
