#include "engine/Container.h"

#include <algorithm>

namespace engine {

void Container::addChild(Ptr child) {
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(Ptr child, std::size_t index) {
    if (!child || child.get() == this) {
        return;
    }
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
    }
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

void Container::removeChild(DisplayObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const Ptr& c) { return c.get() == child; });
    if (it == children_.end()) {
        return;
    }
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

DisplayObject* Container::getChildByName(const std::string& childName) const {
    for (const Ptr& c : children_) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

bool Container::contains(const DisplayObject* child) const {
    return std::any_of(children_.begin(), children_.end(),
                       [child](const Ptr& c) { return c.get() == child; });
}

DisplayObject* Container::hitTest(Point inParent) {
    Point local;
    if (!visible || !localMatrix().invert(inParent, local)) {
        return nullptr;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTest(local)) {
            return hit;
        }
    }
    return hitShape && hitShape->contains(local) ? this : nullptr;
}

void Container::renderChildren(Painter& painter, const OwnPictureDrawer* drawer) const {
    for (const Ptr& c : children_) {
        c->render(painter, drawer);
    }
}

} // namespace engine
