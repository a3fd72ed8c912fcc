#pragma once

#include <string>

namespace engine {
class DisplayObject;
}
class qLOMVIL;

namespace platform {

// Names an instance from the game controller down, with dots: "spel" is the level screen, "menu" the
// main menu, then instance names ("spel.okbalmovie.okbal").
class InstancePath {
public:
    // The instance when it exists and is on screen, else null.
    static engine::DisplayObject* find(qLOMVIL& controller, const std::string& path);
};

} // namespace platform
