/*
 * Shows the controller's lock marks as padlocks under the letter row by turning the set of locked
 * letters into a frame number. An even frame's script reads the marks into a bit set and jumps to
 * the odd frame for that set; drawing goes the other way, from frame back to bits. The clip
 * therefore stores no state of its own beyond its frame.
 */
#include "art/LockMarkArt.h"

#include "art/ControllerLink.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <array>
#include <numbers>

namespace {
using engine::Paint;
using engine::Painter;

// Bit i stands for entry i and is drawn at letterX(i), so this order must match the letter row.
constexpr std::array<const char*, 6> LOCK_FIELDS = {"conf_e", "conf_s", "conf_c",
                                                    "conf_a", "conf_p", "conf_e2"};
// Six letters give 64 possible sets, from 0 to 63.
constexpr unsigned SETS = 1U << LOCK_FIELDS.size();

unsigned lockedNow(const engine::Clip& clip) {
    const ControllerLink* link = ControllerLink::of(clip);
    unsigned locked = 0;
    // Without a link the loop is skipped and the set stays empty, which leads to frame 1.
    for (std::size_t i = 0; link != nullptr && i < LOCK_FIELDS.size(); ++i) {
        if (link->getField(LOCK_FIELDS[i]) != 0) {
            locked |= 1U << i;
        }
    }
    return locked;
}

void drawPadlock(Painter& p, double cx, double cy) {
    p.beginPath();
    p.arc(cx, cy - 3, 7, std::numbers::pi, 2 * std::numbers::pi);
    p.stroke(Paint::solid(Palette::accentGlow), 3.5);
    p.beginPath();
    p.roundedRect(cx - 10, cy - 3, 20, 15, 3);
    p.fill(Paint::solid(Palette::accent));
    p.stroke(Paint::solid(Palette::ink.withAlpha(0.6)), 1.5);
    p.fillCircle(cx, cy + 4, 2.5, Paint::solid(Palette::ink));
}

void drawMarks(Painter& p, const engine::Clip& clip) {
    const unsigned locked = LockMarkArt::lockedShownAt(clip.currentFrame());
    // 57 + 35 + 14 = 106, just below the row.
    const double y = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2 + 14;
    for (std::size_t i = 0; i < LOCK_FIELDS.size(); ++i) {
        if ((locked & (1U << i)) != 0) {
            drawPadlock(p, LevelScreenArt::letterX(i), y);
        }
    }
}
} // namespace

// Each set of locks has two frames: the first shows it, the second looks at the marks again and goes
// to the first frame of the set they now hold, so every tick ends on a showing frame.
int LockMarkArt::frameShowing(unsigned locked) {
    // E and C locked is 1 + 4 = 5, so frame 11; all six is 63, so frame 127.
    return 2 * static_cast<int>(locked % SETS) + 1;
}

// Inverse of frameShowing for both frames of a pair: 11 and 12 each give 5, so the picture holds
// while the script frame looks again.
unsigned LockMarkArt::lockedShownAt(int frame) {
    return static_cast<unsigned>((frame - 1) / 2) % SETS;
}

void LockMarkArt::define(engine::SymbolLibrary& library) {
    engine::Symbol marks;
    marks.name = LOCK_MARKS;
    marks.totalFrames = 2 * static_cast<int>(SETS);
    for (int frame = 2; frame <= marks.totalFrames; frame += 2) {
        marks.scripts[frame] = [](engine::Clip& clip) { clip.gotoAndPlay(frameShowing(lockedNow(clip))); };
    }
    marks.draw = drawMarks;
    library.define(std::move(marks));
}
