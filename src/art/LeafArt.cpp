/*
 * Runs the turning leaves, whose state is spread over timeline, clip and controller. A resting
 * frame's script calls rest, which reports the position, arms the hit area and stops the clip; a
 * press then disarms it and plays the timeline on until the next resting frame does the same
 * again. The clip variable under LISTENER carries the handler's id from arm to press, and drawLeaf
 * takes its angle from the current frame alone.
 */
#include "art/LeafArt.h"

#include "art/ArtKit.h"
#include "art/ControllerLink.h"
#include "art/Palette.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

// The labels of the turns, each placed just after the resting frame it leaves; the last turn plays
// past the last frame and wraps round to frame 1.
constexpr std::array<const char*, 4> TURN_LABELS = {"aa", "bb", "cc", "dd"};
const char* const LISTENER = "bbuttonListener";

void drawLeaf(Painter& p, const engine::Clip& clip) {
    ArtKit::glow(p, 0, 0, LeafArt::RADIUS + 4, Color::rgb(0xFFF3DE, 0.25));
    p.save();
    p.rotate(LeafArt::angleAt(clip.currentFrame()) * std::numbers::pi / 180);
    LeafArt::drawUpright(p);
    p.restore();
}

void press(engine::Clip& leaf, int position) {
    ControllerLink* link = ControllerLink::of(leaf);
    // Without a controller, or once level8done is set, the press is dropped before anything
    // changes, so the handler stays armed and the leaf stays put.
    if (link == nullptr || link->getField("level8done") != 0) {
        return;
    }
    link->setField("btel", 1);
    if (auto* button = leaf.childByPlacement(LeafArt::BUTTON)) {
        button->useHandCursor = false;
        // Taking the handler off before the turn starts means presses during the turn do nothing;
        // the next resting frame arms it again.
        button->removeListener(static_cast<int>(leaf.vars[LISTENER]));
    }
    leaf.gotoAndPlay(TURN_LABELS[static_cast<std::size_t>(position - 1)]);
}

// The press handlers onBbutton1ClickEvent to onBbutton4ClickEvent, one per resting position: each
// replaces the one armed before, so a press turns the leaf once.
void arm(engine::Clip& leaf, int position) {
    auto* button = leaf.childByPlacement(LeafArt::BUTTON);
    if (button == nullptr) {
        return;
    }
    button->removeListener(static_cast<int>(leaf.vars[LISTENER]));
    button->useHandCursor = true;
    // The handler keeps a bare pointer to the leaf, so it must not fire after the leaf is gone.
    engine::Clip* self = &leaf;
    leaf.vars[LISTENER] = button->addListener(
        engine::PointerType::Down, [self, position](engine::PointerEvent&) { press(*self, position); });
}

void rest(engine::Clip& leaf, const char* field, int position) {
    if (ControllerLink* link = ControllerLink::of(leaf)) {
        link->setField(field, position);
    }
    arm(leaf, position);
    leaf.stop();
}

engine::Symbol leafSymbol(const LeafArt::Leaf& leaf) {
    engine::Symbol s;
    s.name = leaf.symbol;
    s.totalFrames = LeafArt::FRAMES;
    for (std::size_t i = 0; i < LeafArt::RESTING_FRAMES.size(); ++i) {
        const int frame = LeafArt::RESTING_FRAMES[i], position = static_cast<int>(i) + 1;
        if (*LeafArt::POSITION_LABELS[i] != '\0') {
            s.labels[LeafArt::POSITION_LABELS[i]] = frame;
        }
        // The turns start on frames 2, 11, 21 and 31; starting on the resting frame itself would
        // run its script and stop the leaf at once.
        s.labels[TURN_LABELS[i]] = frame + 1;
        s.scripts[frame] = [field = leaf.positionField, position](engine::Clip& clip) {
            rest(clip, field, position);
        };
    }
    s.placements.emplace_back(LeafArt::BUTTON, LeafArt::BUTTON, 1, LeafArt::FRAMES);
    s.draw = drawLeaf;
    return s;
}
} // namespace

void LeafArt::drawUpright(Painter& p) {
    p.beginPath();
    p.moveTo(0, 16);
    p.quadraticCurveTo(4, 30, 10, 38);
    p.stroke(Paint::solid(Color::rgb(0x7A4E26)), 5);
    p.beginPath();
    p.moveTo(0, -38);
    p.quadraticCurveTo(30, -6, 0, 20);
    p.quadraticCurveTo(-30, -6, 0, -38);
    p.fill(Paint::linear(-22, 0, 22, 0, {{0, Color::rgb(0x74C25E)}, {1, Color::rgb(0x3E8A3A)}}));
    const Paint vein = Paint::solid(Color::rgb(0x2E5E2A));
    p.beginPath();
    p.moveTo(0, 18);
    p.lineTo(0, -32);
    p.stroke(vein, 2.5);
    for (double y : {8.0, -6.0, -20.0}) {
        p.beginPath();
        p.moveTo(-13 + (y + 20) * 0.1, y - 8);
        p.lineTo(0, y);
        p.lineTo(13 - (y + 20) * 0.1, y - 8);
        p.stroke(vein, 1.6);
    }
}

double LeafArt::angleAt(int frame) {
    // FRAMES + 1 stands for the return to frame 1, which gives the last quarter an end to aim at.
    // Frame 25 lies halfway from 20 to 30 and gets 90 * (2 + easeInOut(0.5)); frame 39 is 0.9 of
    // the way through the last quarter, before easing.
    const std::array<int, 5> rests = {RESTING_FRAMES[0], RESTING_FRAMES[1], RESTING_FRAMES[2],
                                      RESTING_FRAMES[3], FRAMES + 1};
    for (std::size_t i = 0; i + 1 < rests.size(); ++i) {
        if (frame >= rests[i] && frame < rests[i + 1]) {
            const double along = double(frame - rests[i]) / (rests[i + 1] - rests[i]);
            return 90.0 * (static_cast<double>(i) + ArtKit::easeInOut(along));
        }
    }
    return 0;
}

void LeafArt::define(engine::SymbolLibrary& library) {
    // The hit area gets a shape but no draw callback; the leaf symbols place it by this name on
    // frames 1 to 39.
    engine::Symbol button;
    button.name = BUTTON;
    button.hitShape = engine::HitShape::circle(0, 0, RADIUS);
    library.define(std::move(button));
    for (const Leaf& leaf : LEAVES) {
        library.define(leafSymbol(leaf));
    }
}
