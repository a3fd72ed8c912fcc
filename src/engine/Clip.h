#pragma once

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Symbol.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SymbolLibrary;

// A container with a timeline, built from a Symbol.
//
// Timeline rules:
// - Frames are numbered from 1 to totalFrames; labels name frames.
// - Entering a frame, by a goto or by advancing, first brings the children in line with the new
//   frame, then runs that frame's script, before the call returns.
// - A playing clip advances one frame per tick and wraps from the last frame to frame 1; a one-frame
//   clip never re-enters its frame. A clip plays from creation until a script or a call stops it.
// - Children placed on frame spans: a child whose span holds both the old and the new frame stays
//   the same object; a child whose span no longer holds is removed; a child whose span starts to
//   hold is created, placed, and then enters its own frame 1 (running its frame-1 script) while
//   already on the display list. Placed children keep the placement order below children added by
//   code. A placement may animate its child on every frame of its span (position, scale, alpha).
// - A frame script installed with addFrameScript replaces the symbol's own script for that frame.
class Clip : public Container {
public:
    Clip(const Symbol& symbol, SymbolLibrary* library);

    const std::string& symbolName() const { return symbol_->name; }
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return symbol_->totalFrames; }
    bool isPlaying() const { return playing_; }
    // The label of the current frame or the last label before it.
    std::optional<std::string> currentLabel() const;
    // The frame of a label, or nothing.
    std::optional<int> frameOf(const std::string& label) const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void addFrameScript(int frame, Symbol::Script script);

    // Enters frame 1 the first time; the library and the platform call it once the clip is placed.
    void enterFirstFrame();
    // One tick of this clip's timeline, then of its children's, parents first.
    void advanceTimeline();

    DisplayObject* childByPlacement(const std::string& instanceName) const;

    // The timeline's own variables (counters and targets of its scripts, sizes its symbol draws by),
    // zero until set.
    std::map<std::string, double> vars;
    // What code hands the clip to show, drawn by its symbol: the text of its text field, a picture.
    std::string text;
    std::shared_ptr<const Picture> picture;
    bool drawsItself() const override { return static_cast<bool>(symbol_->draw); }
    std::size_t pictureKey() const override;
    Clip* asClip() override { return this; }

protected:
    void drawSelf(Painter& painter) const override;

private:
    void enterFrame(int frame);
    void syncChildren(int oldFrame, int newFrame);
    void animateStayingChildren(int oldFrame, int newFrame);
    std::size_t insertionIndexFor(std::size_t placementIndex) const;
    int resolve(const std::string& label) const;

    const Symbol* symbol_;
    SymbolLibrary* library_;
    std::map<int, Symbol::Script> scripts_;
    std::vector<std::weak_ptr<DisplayObject>> placed_;
    DisplayObject* placedChild(std::size_t index) const;
    int currentFrame_ = 0;
    bool playing_ = true;
};

// Advances every clip below a container (which is not itself a clip), in display order.
void advanceTimelines(Container& root);

} // namespace engine
