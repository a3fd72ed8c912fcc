#include "engine/BackdropWatch.h"

#include "engine/HashMix.h"
#include "engine/Stage.h"

#include <algorithm>

namespace engine {

namespace {
// The same pictures under the first changed one, changed over them within one box this many
// updates in a row (half a second), make a backdrop kept over that box, if it covers no more than a
// third of the stage.
constexpr int BACKDROP_AFTER = 12;
// The box is swept up over this many updates (two seconds).
constexpr std::size_t SWEEP_UPDATES = 48;
constexpr double BACKDROP_MOST = Stage::WIDTH * Stage::HEIGHT / 3;
constexpr std::uint64_t NONE_PLACED = 0xcbf29ce484222325ULL;

bool inside(const Rect& inner, const Rect& outer) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
} // namespace

void BackdropWatch::startWalk() {
    placed_ = 0;
    firstChanged_.reset();
    beneath_ = NONE_PLACED;
    wanted_ = putBack_ = drawnOver_ = false;
}

// The fingerprints are taken in while none before changed.
std::size_t BackdropWatch::place(std::uint64_t fingerprint, bool changed) {
    const std::size_t order = placed_++;
    if (firstChanged_) {
        return order;
    }
    if (changed) {
        firstChanged_ = order;
    } else {
        beneath_ = HashMix::fold(beneath_, fingerprint);
    }
    return order;
}

void BackdropWatch::reset() {
    const bool painterKeeps = painterKeeps_;
    *this = BackdropWatch{};
    painterKeeps_ = painterKeeps;
}

void BackdropWatch::noteChanges() {
    const std::uint64_t fingerprint =
        firstChanged_ && *firstChanged_ > 0 ? HashMix::fold(beneath_, *firstChanged_) : 0;
    if (fingerprint != fingerprint_ || fingerprint == 0) {
        sweep_.reset();
        recent_.clear();
        steady_ = 0;
        kept_.reset();
    }
    fingerprint_ = fingerprint;
    end_ = firstChanged_.value_or(0);
}

// Around the areas of the last SWEEP_UPDATES updates, so an area that came once (the pointer
// passing over a button) leaves the sweep again.
bool BackdropWatch::sweep(const Rect& swept) {
    steady_ = sweep_ && inside(swept, *sweep_) ? steady_ + 1 : 0;
    recent_.push_back(swept);
    if (recent_.size() > SWEEP_UPDATES) {
        recent_.pop_front();
    }
    sweep_ = around(recent_);
    if (kept_ && fingerprint_ != refused_ && inside(swept, *kept_)) {
        putBack_ = true;
        return true;
    }
    wanted_ = steady_ >= BACKDROP_AFTER && fingerprint_ != refused_ && sweep_->w * sweep_->h <= BACKDROP_MOST;
    return false;
}

std::optional<Rect> BackdropWatch::boxToKeep() const {
    if (putBack_) {
        return kept_;
    }
    return wanted_ ? sweep_ : std::nullopt;
}

void BackdropWatch::keptByPainter(bool kept) {
    kept_ = kept ? boxToKeep() : std::nullopt;
    painterKeeps_ = kept;
    if (!kept) {
        refused_ = fingerprint_;
    }
}

bool BackdropWatch::letGo() {
    if (!painterKeeps_ || kept_ || wanted_) {
        return false;
    }
    painterKeeps_ = false;
    return true;
}

} // namespace engine
