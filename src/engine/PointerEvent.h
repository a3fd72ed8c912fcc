#pragma once

namespace engine {

class DisplayObject;

enum class PointerType { Down, Up, Out, Click };

struct PointerEvent {
    PointerType type;
    DisplayObject* target = nullptr;        // the deepest object hit
    DisplayObject* currentTarget = nullptr; // the object whose listener runs, while bubbling
    double stageX = 0, stageY = 0;
};

} // namespace engine
