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
    std::size_t numChildren() const { return children().size(); }
    DisplayObject* childAt(std::size_t index) const { return children().at(index).get(); }
    const std::vector<Ptr>& children() const {
        static const std::vector<Ptr> none;
        return children_ ? *children_ : none;
    }
    // The children as they are now, left so by later additions and removals: a walk whose steps may
    // change them goes over these. No copy is made unless the children do change meanwhile; null
    // when there are none.
    std::shared_ptr<const std::vector<Ptr>> childrenNow() const { return children_; }
    bool contains(const DisplayObject* child) const;

    DisplayObject* hitTest(Point inParent) override;
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

protected:
    void renderChildren(Painter& painter, const OwnPictureDrawer* drawer) const override;

private:
    std::vector<Ptr>& changeableChildren();

    std::shared_ptr<std::vector<Ptr>> children_; // shared with the walks that hold them
};

} // namespace engine
