/*
 * Turns raw pointer positions into events on display objects, and passes keys and ticks to their
 * listeners. A pointer call hit-tests first, which also stores the position, then settles what the
 * pointer is over, then sends its own event, so Out reaches the old object before Down or Up
 * reaches the new one. The hovered and pressed objects are held weakly, so the stage does not keep
 * removed objects alive.
 */
#include "engine/Stage.h"

#include "engine/Clip.h"

#include <algorithm>

namespace engine {

DisplayObject* Stage::hitAt(double px, double py) {
    // Stored before the test, since dispatch() and objectUnderPointer() read the position from
    // here.
    mouseX = px;
    mouseY = py;
    // The stage's own transform is the identity in stage units; test children directly.
    const Point p{px, py};
    // Last child first, so where children overlap the later one in the list wins.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTest(p)) {
            return hit;
        }
    }
    return nullptr;
}

void Stage::dispatch(PointerType type, DisplayObject* target) {
    if (target == nullptr) {
        return;
    }
    // Hold the whole chain: a listener may take any of it off the display list.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // The path is fixed before any listener runs, so reparenting during delivery does not change
    // who is notified.
    for (DisplayObject* node = target; node != nullptr; node = node->parent()) {
        chain.push_back(node->shared_from_this());
    }
    PointerEvent event{type, target, nullptr, mouseX, mouseY};
    for (auto& node : chain) {
        event.currentTarget = node.get();
        node->notify(event);
    }
}

void Stage::moveOverTo(DisplayObject* target) {
    // An object destroyed since the last move locks to null and gets no Out.
    auto previous = over_.lock();
    if (previous.get() == target) {
        return;
    }
    // Updated before Out is sent, so a listener that causes another pointer move compares against
    // the new object.
    over_ = target != nullptr ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (previous) {
        dispatch(PointerType::Out, previous.get());
    }
}

void Stage::pointerMove(double px, double py) {
    moveOverTo(hitAt(px, py));
}

void Stage::pointerDown(double px, double py) {
    DisplayObject* target = hitAt(px, py);
    moveOverTo(target);
    pressed_ = target != nullptr ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    dispatch(PointerType::Down, target);
}

void Stage::pointerUp(double px, double py) {
    DisplayObject* target = hitAt(px, py);
    moveOverTo(target);
    auto pressed = pressed_.lock();
    // Cleared before the listeners run, so one press yields at most one Click.
    pressed_.reset();
    auto keep = target != nullptr ? target->shared_from_this() : nullptr;
    dispatch(PointerType::Up, target);
    // Testing keep rules out a press and release both on empty stage, where the two pointers are
    // equal but null. An object that an Up listener has hidden gets no Click.
    if (keep && pressed == keep && keep->isShown()) {
        dispatch(PointerType::Click, keep.get());
    }
}

void Stage::pointerLeave() {
    pressed_.reset();
    moveOverTo(nullptr);
}

DisplayObject* Stage::objectUnderPointer() {
    return hitAt(mouseX, mouseY);
}

bool Stage::wantsHandCursor() {
    for (DisplayObject* node = objectUnderPointer(); node != nullptr; node = node->parent()) {
        // The flag alone is not enough: an object without listeners is passed over and its
        // ancestors are tried.
        if (node->useHandCursor && node->hasAnyListener()) {
            return true;
        }
    }
    return false;
}

int Stage::addKeyListener(KeyPhase phase, KeyListener listener) {
    // Key and tick listeners draw ids from the same counter, but each remove call searches only
    // its own list.
    keyListeners_.push_back({nextId_, phase, std::move(listener)});
    return nextId_++;
}

void Stage::removeKeyListener(int id) {
    std::erase_if(keyListeners_, [id](const KeyEntry& e) { return e.id == id; });
}

bool Stage::key(KeyPhase phase, const std::string& keyName) {
    KeyEvent event{phase, keyName};
    // Iterates over a copy, so listeners may subscribe or unsubscribe while running; one removed
    // meanwhile still gets this key. They share one event, so a cancellation by any of them is
    // what key() returns.
    const auto current = keyListeners_;
    for (const auto& entry : current) {
        if (entry.phase == phase) {
            entry.listener(event);
        }
    }
    return event.defaultPrevented;
}

int Stage::addTickListener(TickListener listener) {
    tickListeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Stage::removeTickListener(int id) {
    std::erase_if(tickListeners_, [id](const TickEntry& e) { return e.id == id; });
}

void Stage::tick() {
    advanceTimelines(*this);
    // Copied after the timelines advance, so a listener added by a frame script already runs in
    // this tick, while one added by another listener waits for the next.
    const auto current = tickListeners_;
    for (const auto& entry : current) {
        entry.listener();
    }
}

} // namespace engine
