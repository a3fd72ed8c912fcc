#pragma once

#include "engine/Geometry.h"
#include "engine/PointerEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Clip;
class Container;
class Painter;

// A node of the display list. Objects are shared: the display list and the game may both hold one,
// and an object taken off the list lives on while someone still refers to it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Listener = std::function<void(PointerEvent&)>;

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    bool useHandCursor = false;
    std::optional<HitShape> hitShape;

    Container* parent() const { return parent_; }
    Matrix localMatrix() const { return Matrix::of(x, y, scaleX, scaleY, rotation); }
    Matrix stageMatrix() const;
    // The hit shape's bounding box on the stage, or nothing without a hit shape.
    std::optional<Rect> stageBounds() const;
    // Visible here and in every ancestor, and attached to a stage.
    bool isShown() const;

    int addListener(PointerType type, Listener listener);
    void removeListener(int id);
    bool hasListener(PointerType type) const;
    bool hasAnyListener() const { return !listeners_.empty(); }
    void notify(PointerEvent& event);

    // The deepest visible object under a point given in the parent's coordinates.
    virtual DisplayObject* hitTest(Point inParent);
    // Draws an object's own picture in place of the object itself: a redraw of a few areas leaves out
    // the pictures that lie wholly outside them, a front-end may draw unchanged ones from a copy.
    using OwnPictureDrawer = std::function<void(const DisplayObject&, Painter&)>;
    void render(Painter& painter, const OwnPictureDrawer* drawer = nullptr) const;
    // Whether the object draws a picture of its own, besides its children's.
    virtual bool drawsItself() const { return false; }
    // Its own picture only, in its own coordinates.
    void paintOwn(Painter& painter) const { drawSelf(painter); }
    // What decides its own picture besides where it is (a symbol's frame, say).
    virtual std::size_t pictureKey() const { return 0; }
    // The object as a container or a clip, or null: cheaper than a cast on walks that visit every
    // object each tick.
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }

protected:
    virtual void drawSelf(Painter&) const {}
    virtual void renderChildren(Painter&, const OwnPictureDrawer*) const {}

private:
    friend class Container;
    struct Entry {
        int id;
        PointerType type;
        Listener listener;
    };
    Container* parent_ = nullptr;
    std::vector<Entry> listeners_;
    int nextListenerId_ = 1;
};

} // namespace engine
