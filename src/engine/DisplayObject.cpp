/*
 * Places, draws and hit-tests one node of the display list and hands pointer events to its
 * listeners. Stage coordinates come from following the parent pointers upward, while render and
 * hitTest work downward, each level applying only its own transform. Containers extend both
 * through renderChildren and their own hitTest.
 */
#include "engine/DisplayObject.h"

#include "engine/Container.h"
#include "engine/Painter.h"
#include "engine/Stage.h"

#include <algorithm>
#include <functional>

namespace engine {

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    // The object's own matrix applies first, then each ancestor's, going outward.
    for (const Container* p = parent_; p != nullptr; p = p->parent()) {
        m = m.then(p->localMatrix());
    }
    return m;
}

std::optional<Rect> DisplayObject::stageBounds() const {
    if (!hitShape) {
        return std::nullopt;
    }
    const Matrix m = stageMatrix();
    const Rect& b = hitShape->box;
    const Point corners[] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
    Point lo = m.apply(corners[0]), hi = lo;
    // Rotation can make any corner the extreme one: a 10 by 20 box turned 90 degrees gets bounds
    // of 20 by 10.
    for (const Point& corner : corners) {
        const Point p = m.apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A detached tree ends at a root that is no Stage and counts as not shown; alpha is not looked at.
bool DisplayObject::isShown() const {
    const DisplayObject* node = this;
    while (node != nullptr) {
        if (!node->visible) {
            return false;
        }
        if (dynamic_cast<const Stage*>(node) != nullptr) {
            return true;
        }
        node = node->parent_;
    }
    return false;
}

int DisplayObject::addListener(PointerType type, Listener listener) {
    // Ids are per object and not reused after a removal, so a stale one removes nothing.
    const int id = nextListenerId_++;
    listeners_.push_back({id, type, std::move(listener)});
    return id;
}

void DisplayObject::removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool DisplayObject::hasListener(PointerType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::notify(PointerEvent& event) {
    // A listener may disarm this object or others; run the ones present when the event arrived.
    std::vector<Listener> current;
    for (const Entry& e : listeners_) {
        if (e.type == event.type) {
            current.push_back(e.listener);
        }
    }
    // A listener removed by an earlier one still runs; one added meanwhile waits for the next
    // event.
    for (auto& listener : current) {
        listener(event);
    }
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    Point local;
    // Alpha plays no part, so a fully transparent object can be hit although render skips it.
    if (!visible || !hitShape || !localMatrix().invert(inParent, local)) {
        return nullptr;
    }
    return hitShape->contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter& painter, const OwnPictureDrawer* drawer) const {
    if (!visible || alpha <= 0) {
        return;
    }
    painter.save();
    painter.translate(x, y);
    if (rotation != 0) {
        painter.rotate(rotation * std::numbers::pi / 180.0);
    }
    if (scaleX != 1 || scaleY != 1) {
        painter.scale(scaleX, scaleY);
    }
    if (alpha < 1) {
        painter.multiplyAlpha(alpha);
    }
    if (drawer == nullptr) {
        drawSelf(painter);
    } else if (drawsItself()) {
        (*drawer)(*this, painter);
    }
    // Drawn before the restore, so children inherit this object's transform and opacity.
    renderChildren(painter, drawer);
    painter.restore();
}

} // namespace engine
