#pragma once

#include "engine/DisplayObject.h"

#include <functional>
#include <memory>
#include <vector>

// The controller's armed controls: a control is armed when its hand cursor is on and the controller's
// listener is attached. Disarming removes exactly the listeners arming attached.
class ArmedControls {
public:
    using Handler = std::function<void()>;

    void arm(engine::DisplayObject& control, engine::PointerType type, Handler handler);
    void disarm(engine::DisplayObject& control);
    bool isArmed(const engine::DisplayObject& control) const;

private:
    struct Entry {
        std::weak_ptr<engine::DisplayObject> control;
        int listener;
    };
    std::vector<Entry> entries_;
};
