#pragma once

#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}
class qLOMVIL;

namespace platform {

// Names an instance from the game controller down, with dots: "spel" is the level screen, "menu" the
// main menu, then instance names ("spel.okbalmovie.okbal").
class InstancePath {
public:
    struct Named {
        std::string path;
        engine::DisplayObject* instance;
    };

    // The instance when it exists, shown or hidden, else null.
    static engine::DisplayObject* lookUp(qLOMVIL& controller, const std::string& path);
    // The instance when it exists and is on screen, else null.
    static engine::DisplayObject* find(qLOMVIL& controller, const std::string& path);
    // Every instance under the one at path (under the controller when path is empty), depth first, in
    // display order. Only instances a path can name are listed: an unnamed child, or one whose name a
    // sibling before it already takes, is left out with everything under it.
    static std::vector<Named> under(qLOMVIL& controller, const std::string& path);
};

} // namespace platform
