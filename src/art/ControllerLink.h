#pragma once

#include <string>

namespace engine {
class DisplayObject;
}

// What a clip's own scripts may do to the game controller: play one of its sounds, and write or read
// one of its public fields. Nothing else of the game is visible to the art.
class ControllerLink {
public:
    virtual ~ControllerLink() = default;
    // A sound by the controller's field name, e.g. "sound_deur".
    virtual void playSound(const std::string& soundField) = 0;
    virtual void setField(const std::string& name, double value) = 0;
    virtual double getField(const std::string& name) const = 0;

    // The controller of a clip that sits directly on a screen clip (the level screen or the menu): its
    // parent's parent. Null anywhere else, so a stray clip stays silent.
    static ControllerLink* of(const engine::DisplayObject& clip);
};
