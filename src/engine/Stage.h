#pragma once

#include "engine/Container.h"
#include "engine/KeyEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The root of the display list: a fixed 600 x 480 stage, stretched to the output on each axis.
//
// Pointer rules: positions are in stage units; mouseX/mouseY keep the last one. Down, up, out and
// click go to the deepest visible object under the pointer whose hit shape holds it, then bubble to
// its ancestors. Click needs down and up on the same object. Out goes to the object the pointer was
// over when it moves off it, or when a touch ends.
//
// One tick: every playing clip advances one frame (parents before children, in display order), then
// the tick listeners run in subscription order. Drawing follows, by the platform.
class Stage : public Container {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 480;

    using KeyListener = std::function<void(KeyEvent&)>;
    using TickListener = std::function<void()>;

    double mouseX = 0, mouseY = 0;
    std::string quality = "high";
    std::string scaleMode = "exactFit";
    std::string align = "TL";

    void pointerMove(double px, double py);
    void pointerDown(double px, double py);
    void pointerUp(double px, double py);
    // A touch ended: the pointer is no longer over anything.
    void pointerLeave();
    DisplayObject* objectUnderPointer();
    // Whether the hand cursor shows: the object under the pointer, or an ancestor, wants it.
    bool wantsHandCursor();

    int addKeyListener(KeyPhase phase, KeyListener listener);
    void removeKeyListener(int id);
    std::size_t keyListenerCount() const { return keyListeners_.size(); }
    // Returns whether a listener cancelled the key's default action.
    bool key(KeyPhase phase, const std::string& keyName);

    int addTickListener(TickListener listener);
    void removeTickListener(int id);
    std::size_t tickListenerCount() const { return tickListeners_.size(); }
    void tick();

private:
    DisplayObject* hitAt(double px, double py);
    void dispatch(PointerType type, DisplayObject* target);
    void moveOverTo(DisplayObject* target);

    struct KeyEntry {
        int id;
        KeyPhase phase;
        KeyListener listener;
    };
    struct TickEntry {
        int id;
        TickListener listener;
    };
    std::weak_ptr<DisplayObject> over_;
    std::weak_ptr<DisplayObject> pressed_;
    std::vector<KeyEntry> keyListeners_;
    std::vector<TickEntry> tickListeners_;
    int nextId_ = 1;
};

} // namespace engine
