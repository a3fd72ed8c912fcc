#pragma once

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Painter;
class Stage;

// Finds the parts of the stage whose picture changed since the last frame, so a front-end redraws
// and pushes only those. An object counts as changed when what it draws, its place on the stage or
// its opacity changed, or when it appeared or went; the area is where it was drawn before and where
// it is drawn now. What it draws is first judged by its picture key (symbol, frame, name, variables);
// when that moved, by a fingerprint of its drawing calls, so a frame that draws as the one before
// (a pause counting ticks) changes nothing. A rasteriser works a slanted or curved edge out along
// each row from where the row is cut, so an area reaches back past every such shape its left edge
// would cut, and those shapes come out as in a full redraw. A change of stacking order alone is not
// seen.
//
// When the same pictures have lain under the first changed one for a while (a pendulum swinging over
// a still room), they are a backdrop: a painter that keeps it over the box the changes sweep puts it
// back in one copy, drawn there whole rows at a time, so from then on the areas reach back only past
// the shapes drawn over it.
class DamageTracker {
public:
    // The changed areas in stage units; the whole stage on the first call and after forget().
    std::vector<Rect> update(const Stage& stage);
    void forget() { first_ = true; }
    // An object's own picture as the last update found it: its fingerprint (with its place), the
    // stage box it covers (nothing when it draws nothing), the boxes of its slanted shapes, how
    // many updates in a row changed it, the fingerprints it showed before and whether the one it
    // shows now was among them.
    struct Drawn {
        std::size_t key;
        std::uint64_t fingerprint;
        std::optional<Rect> area;
        std::shared_ptr<const std::vector<Rect>> slanted;
        std::uint64_t update; // the last that found it
        int changes = 0;
        std::array<std::uint64_t, 4> earlier{};
        bool cameRound = false;
        std::size_t order = 0; // in drawing order, in that update
    };
    // Draws the stage as the last update found it: with areas, only the pictures that reach into
    // them; each picture through the painter's drawRetained, known by its fingerprint, but for one
    // that changes every frame, drawn directly: kept pixels of it would never be put back, unless it
    // is small and came round to a look it showed before (a bird pecking). With areas, a backdrop is
    // handed to the painter to keep, and put back once it keeps it.
    void render(const Stage& stage, Painter& painter, const std::vector<Rect>* areas);
    // Whether the last render put a kept backdrop back and drew only what lies over it.
    bool drewOverABackdrop() const { return backdrop_.drawnOver; }
    // What the last update found of an object, or null for one it did not see.
    const Drawn* drawn(const DisplayObject& node) const;
    // Whether a picture reaches into one of the areas, antialiasing included.
    static bool reaches(const Drawn& picture, const std::vector<Rect>& areas);

private:
    // Kept from update to update, so an object that stays costs a look-up, not an insertion.
    using Frame = std::unordered_map<const DisplayObject*, Drawn>;
    // The pictures placed before end, known together by their fingerprints (0: none changed).
    struct Backdrop {
        std::uint64_t fingerprint = 0;
        std::size_t end = 0;
        std::optional<Rect> sweep; // around the areas over it of late
        std::deque<Rect> recent;   // the box around each update's areas over it, oldest first
        int steady = 0;            // updates in a row whose areas lay in the sweep
        std::optional<Rect> kept;  // the box the painter keeps it over
        std::uint64_t refused = 0; // one the painter would not keep
        bool wanted = false;       // to be handed to the painter to keep, over the sweep
        bool putBack = false;      // this update's areas lie over its kept pixels
        bool drawnOver = false;    // by the last render
    };
    struct Walk {
        std::size_t placed = 0;
        std::optional<std::size_t> firstChanged;
        std::uint64_t beneath; // the fingerprints placed before it, or so far
    };

    static std::vector<Rect> merged(std::vector<Rect> areas);
    // Reaches back past the slanted shapes of the pictures placed from `from` on.
    std::vector<Rect> reachedBack(std::vector<Rect> areas, std::size_t from) const;
    bool reachBack(Rect& area, std::size_t from) const;
    void visit(const DisplayObject& node, const Matrix& parent, double parentAlpha,
               std::vector<Rect>& damage);
    void place(Drawn& drawn, bool changed);
    void noteBackdrop();
    std::vector<Rect> planned(std::vector<Rect> areas);
    static Rect sweptSince(Backdrop& backdrop, const Rect& swept);
    // Draws the pictures placed from first up to end (and with unseen, those the last update did
    // not see) that reach the areas, all of them without areas.
    DisplayObject::OwnPictureDrawer drawerOf(const std::vector<Rect>* areas, std::size_t first,
                                             std::size_t end, bool unseen) const;

    Frame last_;
    std::uint64_t updates_ = 0;
    bool first_ = true;
    Walk walk_;
    Backdrop backdrop_;
    bool painterKeeps_ = false; // a backdrop, which the last render's painter was asked to keep
};

} // namespace engine
