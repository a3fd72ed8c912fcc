/*
 * Plays a symbol's timeline: advanceTimelines() moves the clips under a root on by one step, and
 * enterFrame() brings one clip to a frame, first its placed children, then the frame's script.
 * Frames count from 1, and 0 means that none has been entered yet. placed_ runs parallel to the
 * symbol's placements and refers weakly to the child made for each, so scripts may remove or move
 * children freely; placedChild() tells which are still in place.
 */
#include "engine/Clip.h"

#include "engine/DebugOutput.h"
#include "engine/HashMix.h"
#include "engine/SymbolLibrary.h"

#include <algorithm>

namespace engine {

// The symbol is kept by address and must outlive the clip. The scripts are the clip's own copy, so
// addFrameScript() changes this clip alone.
Clip::Clip(const Symbol& symbol, SymbolLibrary* library)
    : symbol_(&symbol), library_(library), scripts_(symbol.scripts), placed_(symbol.placements.size()) {
    name = symbol.name;
    hitShape = symbol.hitShape;
}

// The nearest label at or before the playhead: with labels on frames 1 and 10, frame 12 gives the
// second and frame 9 the first. None when the first label lies ahead.
std::optional<std::string> Clip::currentLabel() const {
    std::optional<std::string> best;
    int bestFrame = 0;
    for (const auto& [label, frame] : symbol_->labels) {
        if (frame <= currentFrame_ && frame > bestFrame) {
            best = label;
            bestFrame = frame;
        }
    }
    return best;
}

std::optional<int> Clip::frameOf(const std::string& label) const {
    auto it = symbol_->labels.find(label);
    return it == symbol_->labels.end() ? std::nullopt : std::optional<int>(it->second);
}

// Returns 0 for an unknown label, and the callers then leave both the playhead and the playing
// state as they were.
int Clip::resolve(const std::string& label) const {
    if (auto frame = frameOf(label)) {
        return *frame;
    }
    DebugOutput::write("Error Log:\tno label " + label + " in " + symbol_->name + " ");
    return 0;
}

void Clip::gotoAndStop(int frame) {
    // Set before the frame is entered, so that a script on that frame which starts playback has
    // the last word.
    playing_ = false;
    enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    if (int frame = resolve(label)) {
        gotoAndStop(frame);
    }
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int frame = resolve(label)) {
        gotoAndPlay(frame);
    }
}

// Takes effect the next time the frame is entered, not at once. An empty script silences the
// frame.
void Clip::addFrameScript(int frame, Symbol::Script script) {
    scripts_[frame] = std::move(script);
}

// Does nothing once a frame has been entered, so a clip that enters its first frame in its own
// constructor does not run that script again when it is placed.
void Clip::enterFirstFrame() {
    if (currentFrame_ == 0) {
        enterFrame(1);
    }
}

void Clip::enterFrame(int frame) {
    // In a clip of 10 frames, 0 becomes 1 and 99 becomes 10. Entering the current frame again is
    // allowed and runs its script again.
    frame = std::clamp(frame, 1, totalFrames());
    const int oldFrame = currentFrame_;
    currentFrame_ = frame;
    syncChildren(oldFrame, frame);
    auto it = scripts_.find(frame);
    if (it != scripts_.end() && it->second) {
        // The script may replace itself or move the playhead; run a copy.
        Symbol::Script script = it->second;
        script(*this);
    }
}

void Clip::syncChildren(int oldFrame, int newFrame) {
    const auto& placements = symbol_->placements;
    // Removal comes first, so the insertion positions below are worked out among the children that
    // remain.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        DisplayObject* child = placedChild(i);
        if (child != nullptr && !placements[i].holds(newFrame)) {
            removeChild(child);
            placed_[i].reset();
        }
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        // A child held on both frames is kept with its state. If a script took it away, a new one
        // is made while the placement still holds.
        const bool stays = p.holds(oldFrame) && placedChild(i) != nullptr;
        if (stays || !p.holds(newFrame) || !library_->has(p.symbol)) {
            continue;
        }
        auto child = library_->instantiate(p.symbol);
        child->name = p.instanceName;
        child->x = p.x;
        child->y = p.y;
        child->scaleX = p.scaleX;
        child->scaleY = p.scaleY;
        child->rotation = p.rotation;
        addChildAt(child, insertionIndexFor(i));
        placed_[i] = child;
        if (p.animate) {
            p.animate(*child, newFrame);
        }
        // Last, so the child's first script finds its name, position and parent set.
        child->enterFirstFrame();
    }
    animateStayingChildren(oldFrame, newFrame);
}

void Clip::animateStayingChildren(int oldFrame, int newFrame) {
    const auto& placements = symbol_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        DisplayObject* child = placedChild(i);
        // Placements that begin on the new frame were animated when made; the test on the old
        // frame leaves them out here.
        if (child != nullptr && placements[i].animate && placements[i].holds(oldFrame)) {
            placements[i].animate(*child, newFrame);
        }
    }
}

// Keeps placed children in placement order among those that scripts added. Placing number 2 into
// [0, added, 3] gives index 2, just before 3; into [0, added] it gives 1, right after 0. With no
// placed child the index is 0.
std::size_t Clip::insertionIndexFor(std::size_t placementIndex) const {
    const auto& kids = children();
    std::size_t afterLowerPlaced = 0;
    for (std::size_t k = 0; k < kids.size(); ++k) {
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            if (placedChild(i) != kids[k].get()) {
                continue;
            }
            if (i > placementIndex) {
                return k;
            }
            afterLowerPlaced = k + 1;
        }
    }
    return afterLowerPlaced;
}

// When several placements share a name, the first one with a child in place is returned.
DisplayObject* Clip::childByPlacement(const std::string& instanceName) const {
    const auto& placements = symbol_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        DisplayObject* child = placedChild(i);
        if (placements[i].instanceName == instanceName && child != nullptr) {
            return child;
        }
    }
    return nullptr;
}

DisplayObject* Clip::placedChild(std::size_t index) const {
    auto child = placed_[index].lock();
    // A child that lives on under another parent no longer counts as placed. The bare pointer is
    // good only while this clip holds the child.
    return child && child->parent() == this ? child.get() : nullptr;
}

namespace {
void advanceChildren(Container& parent, const std::shared_ptr<const std::vector<Container::Ptr>>& before) {
    if (!before) {
        return;
    }
    for (const auto& child : *before) {
        // A script run earlier in this walk may have removed or moved the child; it then gets no
        // step from here.
        if (child->parent() != &parent) {
            continue;
        }
        if (auto* clip = child->asClip()) {
            clip->advanceTimeline();
        } else if (auto* inner = child->asContainer()) {
            advanceTimelines(*inner);
        }
    }
}
} // namespace

void Clip::advanceTimeline() {
    // Children that this step creates start on their frame 1 and first advance on the next tick.
    const auto before = childrenNow();
    // The last frame wraps to 1. A clip with one frame is not entered again, so its script does
    // not repeat each tick. Children advance even when this clip is stopped.
    if (playing_ && totalFrames() > 1) {
        enterFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
    }
    advanceChildren(*this, before);
}

// The root itself does not advance, even if it is a clip.
void advanceTimelines(Container& root) {
    advanceChildren(root, root.childrenNow());
}

// Addresses go into the key, so it can be compared only within one run. Multiplying before each
// mix makes the order of the parts count.
std::size_t Clip::pictureKey() const {
    // Symbols may draw by instance name (the letters' glyphs), by variable, text or picture, so all of
    // them are part of the picture.
    std::size_t key = std::hash<std::string>{}(name) ^ (reinterpret_cast<std::uintptr_t>(symbol_) * 31) ^
                      (static_cast<std::size_t>(currentFrame_) << 20);
    for (const auto& [variable, value] : vars) {
        key = key * 1000003 ^ std::hash<std::string>{}(variable) ^ HashMix::of(value);
    }
    return key * 1000003 ^ std::hash<std::string>{}(text) ^ std::hash<const Picture*>{}(picture.get());
}

void Clip::drawSelf(Painter& painter) const {
    if (symbol_->draw) {
        symbol_->draw(painter, *this);
    }
}

} // namespace engine
