#pragma once

#include "engine/DisplayObject.h"

#include <memory>
#include <vector>

namespace engine {

// A display object with ordered children; later children are drawn above earlier ones.
class Container : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    void addChild(Ptr child);
    void addChildAt(Ptr child, std::size_t index);
    void removeChild(DisplayObject* child);
    // The first child with this instance name, or null.
    DisplayObject* getChildByName(const std::string& childName) const;
    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childAt(std::size_t index) const { return children_.at(index).get(); }
    const std::vector<Ptr>& children() const { return children_; }
    bool contains(const DisplayObject* child) const;

    DisplayObject* hitTest(Point inParent) override;

protected:
    void renderChildren(Painter& painter, const OwnPictureDrawer* drawer) const override;

private:
    std::vector<Ptr> children_;
};

} // namespace engine
