#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace engine {

// Watches what lies under the first picture that changes, from update to update. When the same
// pictures have lain under it for a while (a pendulum swinging over a still room), they are a
// backdrop: once the changes have kept to one box a while, it is wanted kept over the box they
// sweep, and once a painter keeps it, the updates whose changes lie in that box put it back and draw
// only what lies over it.
class BackdropWatch {
public:
    // An update's walk over the pictures in drawing order starts.
    void startWalk();
    // The walk's next picture; its number in drawing order.
    std::size_t place(std::uint64_t fingerprint, bool changed);
    // The first update, and the one after a forget: nothing is kept.
    void reset();
    // The walk found changes: who lies under the first changed picture is noted, and a backdrop
    // under other pictures than before is let go.
    void noteChanges();
    // Whether pictures lie under the first changed one: those placed before end().
    bool watching() const { return fingerprint_ != 0; }
    std::size_t end() const { return end_; }
    // Sweeps up the box around this update's areas over the backdrop; true when they lie over its
    // kept pixels, so it is put back and only what lies over it is drawn.
    bool sweep(const Rect& swept);

    // For the render of this update: the box to have the backdrop kept over, the kept one to put
    // back or the sweep to keep it over; none when neither.
    std::optional<Rect> boxToKeep() const;
    std::uint64_t fingerprint() const { return fingerprint_; }
    // Whether the painter kept it over boxToKeep().
    void keptByPainter(bool kept);
    bool putsBack() const { return putBack_ && kept_; }
    // Whether the painter holds a backdrop no longer put back, and is to let it go (true once).
    bool letGo();
    void drawnOver() { drawnOver_ = true; }
    bool drewOver() const { return drawnOver_; }

private:
    // The walk's.
    std::size_t placed_ = 0;
    std::optional<std::size_t> firstChanged_;
    std::uint64_t beneath_ = 0; // the fingerprints placed before it, or so far
    // The pictures placed before end, known together by their fingerprints (0: none changed).
    std::uint64_t fingerprint_ = 0;
    std::size_t end_ = 0;
    std::optional<Rect> sweep_; // around the areas over it of late
    std::deque<Rect> recent_;   // the box around each update's areas over it, oldest first
    int steady_ = 0;            // updates in a row whose areas lay in the sweep
    std::optional<Rect> kept_;  // the box the painter keeps it over
    std::uint64_t refused_ = 0; // one the painter would not keep
    bool wanted_ = false;       // to be handed to the painter to keep, over the sweep
    bool putBack_ = false;      // this update's areas lie over its kept pixels
    bool drawnOver_ = false;    // by the last render
    bool painterKeeps_ = false; // a backdrop, which the last render's painter was asked to keep
};

} // namespace engine
