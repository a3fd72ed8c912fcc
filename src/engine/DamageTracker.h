#pragma once

#include "engine/BackdropWatch.h"
#include "engine/DisplayObject.h"
#include "engine/Geometry.h"

#include <array>
#include <cstdint>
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
// What lies under the first changed picture is watched for a backdrop (BackdropWatch): a painter that
// keeps it over the box the changes sweep puts it back in one copy, drawn there whole rows at a time,
// so from then on the areas reach back only past the shapes drawn over it.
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
    bool drewOverABackdrop() const { return backdrop_.drewOver(); }
    // What the last update found of an object, or null for one it did not see.
    const Drawn* drawn(const DisplayObject& node) const;
    // Whether a picture reaches into one of the areas, antialiasing included.
    static bool reaches(const Drawn& picture, const std::vector<Rect>& areas);

private:
    // Kept from update to update, so an object that stays costs a look-up, not an insertion.
    using Frame = std::unordered_map<const DisplayObject*, Drawn>;

    static std::vector<Rect> merged(std::vector<Rect> areas);
    // Reaches back past the slanted shapes of the pictures placed from `from` on.
    std::vector<Rect> reachedBack(std::vector<Rect> areas, std::size_t from) const;
    bool reachBack(Rect& area, std::size_t from) const;
    void visit(const DisplayObject& node, const Matrix& parent, double parentAlpha,
               std::vector<Rect>& damage);
    std::vector<Rect> planned(std::vector<Rect> areas);
    // Draws the pictures placed from first up to end (and with unseen, those the last update did
    // not see) that reach the areas, all of them without areas.
    DisplayObject::OwnPictureDrawer drawerOf(const std::vector<Rect>* areas, std::size_t first,
                                             std::size_t end, bool unseen) const;

    Frame last_;
    std::uint64_t updates_ = 0;
    bool first_ = true;
    BackdropWatch backdrop_;
};

} // namespace engine
