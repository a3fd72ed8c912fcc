/*
 * Keeps a container's ordered child list and walks it for drawing, hit tests and lookups. Adding
 * and removing both go through changeableChildren, which first copies the list if a walk still
 * holds it, and both keep the child's parent pointer in step with the list. List order is drawing
 * order, so rendering goes forward and hit testing backward.
 */
#include "engine/Container.h"

#include <algorithm>

namespace engine {

std::vector<Container::Ptr>& Container::changeableChildren() {
    if (!children_) {
        children_ = std::make_shared<std::vector<Ptr>>();
    } else if (children_.use_count() > 1) {
        children_ = std::make_shared<std::vector<Ptr>>(*children_);
    }
    return *children_;
}

void Container::addChild(Ptr child) {
    addChildAt(std::move(child), children().size());
}

void Container::addChildAt(Ptr child, std::size_t index) {
    if (!child || child.get() == this) {
        return;
    }
    // An object has one parent at a time; the by-value pointer keeps it alive while the old list
    // drops it.
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
    }
    child->parent_ = this;
    std::vector<Ptr>& children = changeableChildren();
    // Removal above may have shortened this same list: re-adding one of three children asks for
    // index 3 but finds two left, so the index is clamped to 2.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())),
                    std::move(child));
}

void Container::removeChild(DisplayObject* child) {
    // Checked first so that a miss does not copy a shared list.
    if (!contains(child)) {
        return;
    }
    std::vector<Ptr>& children = changeableChildren();
    auto it =
        std::find_if(children.begin(), children.end(), [child](const Ptr& c) { return c.get() == child; });
    (*it)->parent_ = nullptr;
    children.erase(it);
}

DisplayObject* Container::getChildByName(const std::string& childName) const {
    for (const Ptr& c : children()) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

bool Container::contains(const DisplayObject* child) const {
    const std::vector<Ptr>& kids = children();
    return std::any_of(kids.begin(), kids.end(), [child](const Ptr& c) { return c.get() == child; });
}

DisplayObject* Container::hitTest(Point inParent) {
    Point local;
    if (!visible || !localMatrix().invert(inParent, local)) {
        return nullptr;
    }
    const std::vector<Ptr>& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTest(local)) {
            return hit;
        }
    }
    return hitShape && hitShape->contains(local) ? this : nullptr;
}

void Container::renderChildren(Painter& painter, const OwnPictureDrawer* drawer) const {
    for (const Ptr& c : children()) {
        c->render(painter, drawer);
    }
}

} // namespace engine
