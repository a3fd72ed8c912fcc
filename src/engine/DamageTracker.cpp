#include "engine/DamageTracker.h"

#include "engine/Container.h"
#include "engine/HashMix.h"
#include "engine/Painter.h"
#include "engine/PictureProbe.h"
#include "engine/Stage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace engine {

namespace {
// Antialiasing reaches a little past the drawn shapes.
constexpr double MARGIN = 2;
// Past this many areas one box around them all is cheaper to redraw.
constexpr std::size_t MAX_AREAS = 24;
// A picture this small that changes every frame is kept once it comes round to a look it showed
// before: its poses are likely to come round again.
constexpr double KEPT_WHILE_CHANGING = Stage::WIDTH * Stage::HEIGHT / 64;

std::size_t withPlace(std::size_t key, const Matrix& m, double alpha) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, alpha}) {
        key = HashMix::fold(key, HashMix::of(v));
    }
    return key;
}

// The look it left goes in front of those it showed before.
void remember(DamageTracker::Drawn& now, std::uint64_t left) {
    now.cameRound = std::find(now.earlier.begin(), now.earlier.end(), now.fingerprint) != now.earlier.end();
    std::copy_backward(now.earlier.begin(), now.earlier.end() - 1, now.earlier.end());
    now.earlier.front() = left;
}

Rect grown(const Rect& r) {
    return {r.x - MARGIN, r.y - MARGIN, r.w + 2 * MARGIN, r.h + 2 * MARGIN};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the area's left edge runs through the shape, inside the stage (whose own edge cuts a full
// redraw there too).
bool cutsOnItsLeft(const Rect& area, const Rect& shape) {
    return area.x > 0 && shape.x < area.x && area.x < shape.x + shape.w && shape.y < area.y + area.h &&
           area.y < shape.y + shape.h;
}

} // namespace

void DamageTracker::visit(const DisplayObject& node, const Matrix& parent, double parentAlpha,
                          std::vector<Rect>& damage) {
    if (!node.visible || node.alpha <= 0) {
        return;
    }
    const Matrix m = node.localMatrix().then(parent);
    const double alpha = parentAlpha * node.alpha;
    if (node.drawsItself()) {
        const std::size_t key = withPlace(node.pictureKey(), m, alpha);
        const auto [found, fresh] = last_.try_emplace(&node);
        Drawn& drawn = found->second;
        if (!fresh && drawn.key == key) {
            drawn.update = updates_;
            drawn.changes = 0;
        } else {
            PictureProbe probe(m);
            node.paintOwn(probe);
            const std::uint64_t fingerprint = withPlace(probe.fingerprint(), m, alpha);
            const bool changed = fresh || drawn.fingerprint != fingerprint;
            if (changed) {
                if (probe.bounds()) {
                    damage.push_back(grown(*probe.bounds()));
                }
                if (!fresh && drawn.area) {
                    damage.push_back(grown(*drawn.area));
                }
            }
            auto slanted = probe.slantedShapes().empty()
                               ? nullptr
                               : std::make_shared<const std::vector<Rect>>(probe.slantedShapes());
            const int changes = changed ? (fresh ? 0 : drawn.changes) + 1 : 0;
            Drawn now{key, fingerprint, probe.bounds(), std::move(slanted), updates_, changes};
            if (!fresh) {
                now.earlier = drawn.earlier;
                now.cameRound = drawn.cameRound;
                if (changed) {
                    remember(now, drawn.fingerprint);
                }
            }
            drawn = std::move(now);
        }
        drawn.order = backdrop_.place(drawn.fingerprint, drawn.changes > 0);
    }
    if (const Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            visit(*child, m, alpha, damage);
        }
    }
}

std::vector<Rect> DamageTracker::update(const Stage& stage) {
    ++updates_;
    backdrop_.startWalk();
    std::vector<Rect> damage;
    for (const auto& child : stage.children()) {
        visit(*child, Matrix{}, 1, damage);
    }
    std::erase_if(last_, [this, &damage](const auto& entry) {
        const Drawn& gone = entry.second;
        if (gone.update == updates_) {
            return false;
        }
        if (gone.area) {
            damage.push_back(grown(*gone.area));
        }
        return true;
    });
    if (first_) {
        first_ = false;
        backdrop_.reset();
        return {Rect{0, 0, Stage::WIDTH, Stage::HEIGHT}};
    }
    // A frame without change leaves the backdrop as it was.
    if (damage.empty()) {
        return {};
    }
    backdrop_.noteChanges();
    return planned(damage.size() > MAX_AREAS ? std::vector<Rect>{around(damage)} : merged(std::move(damage)));
}

// Over a kept backdrop the areas reach back only past the shapes drawn over it; else as far as every
// shape needs, while the areas over it are swept up for the box it will be kept over.
std::vector<Rect> DamageTracker::planned(std::vector<Rect> areas) {
    if (!backdrop_.watching()) {
        return reachedBack(std::move(areas), 0);
    }
    std::vector<Rect> over = reachedBack(std::move(areas), backdrop_.end());
    if (backdrop_.sweep(around(over))) {
        return over;
    }
    return reachedBack(std::move(over), 0);
}

// Reaching back can make areas overlap, and joining them can give a left edge that cuts again.
std::vector<Rect> DamageTracker::reachedBack(std::vector<Rect> areas, std::size_t from) const {
    for (bool moved = true; moved;) {
        moved = false;
        for (Rect& area : areas) {
            moved = reachBack(area, from) || moved;
        }
        if (moved) {
            areas = merged(std::move(areas));
        }
    }
    return areas;
}

// Moves the area's left edge back past each slanted shape it cuts, as far as the shape's antialiasing
// reaches; true when it moved.
bool DamageTracker::reachBack(Rect& area, std::size_t from) const {
    bool moved = false;
    for (bool again = true; again;) {
        again = false;
        for (const auto& [node, picture] : last_) {
            if (picture.order < from || !picture.slanted || !picture.area ||
                !overlap(grown(*picture.area), area)) {
                continue;
            }
            for (const Rect& shape : *picture.slanted) {
                const Rect reach = grown(shape);
                if (cutsOnItsLeft(area, reach)) {
                    const double left = std::max(0.0, reach.x);
                    area.w += area.x - left;
                    area.x = left;
                    again = moved = true;
                }
            }
        }
    }
    return moved;
}

void DamageTracker::render(const Stage& stage, Painter& painter, const std::vector<Rect>* areas) {
    constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();
    if (areas != nullptr && backdrop_.letGo()) {
        painter.dropBackdrop();
    }
    if (const std::optional<Rect> box = areas != nullptr ? backdrop_.boxToKeep() : std::nullopt) {
        const std::vector<Rect> within{*box};
        const auto beneath = drawerOf(&within, 0, backdrop_.end(), false);
        backdrop_.keptByPainter(painter.keepBackdrop(
            backdrop_.fingerprint(), *box, [&stage, &beneath](Painter& p) { stage.render(p, &beneath); }));
        if (backdrop_.putsBack()) {
            painter.putBackBackdrop();
            backdrop_.drawnOver();
            const auto over = drawerOf(areas, backdrop_.end(), ALL, true);
            stage.render(painter, &over);
            return;
        }
    }
    const auto drawer = drawerOf(areas, 0, ALL, true);
    stage.render(painter, &drawer);
}

DisplayObject::OwnPictureDrawer DamageTracker::drawerOf(const std::vector<Rect>* areas, std::size_t first,
                                                        std::size_t end, bool unseen) const {
    return [this, areas, first, end, unseen](const DisplayObject& node, Painter& p) {
        const Drawn* picture = drawn(node);
        if (picture == nullptr) {
            if (unseen) {
                node.paintOwn(p);
            }
        } else if (picture->order < first || picture->order >= end || !picture->area ||
                   (areas != nullptr && !reaches(*picture, *areas))) {
            return;
        } else if (picture->changes > 1 &&
                   (!picture->cameRound || picture->area->w * picture->area->h > KEPT_WHILE_CHANGING)) {
            node.paintOwn(p);
        } else {
            p.drawRetained(picture->fingerprint, *picture->area, [&node](Painter& q) { node.paintOwn(q); });
        }
    };
}

const DamageTracker::Drawn* DamageTracker::drawn(const DisplayObject& node) const {
    const auto found = last_.find(&node);
    return found != last_.end() ? &found->second : nullptr;
}

bool DamageTracker::reaches(const Drawn& picture, const std::vector<Rect>& areas) {
    if (!picture.area) {
        return false;
    }
    const Rect reach = grown(*picture.area);
    return std::any_of(areas.begin(), areas.end(),
                       [&reach](const Rect& area) { return overlap(reach, area); });
}

// Overlapping areas become one, so no part is drawn twice.
std::vector<Rect> DamageTracker::merged(std::vector<Rect> areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (overlap(areas[i], areas[j])) {
                    areas[i] = around(std::array<Rect, 2>{areas[i], areas[j]});
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    return areas;
}

} // namespace engine
