/*
 * Defines the small animated creatures that live in the rooms: blinking eyes, a cat and several
 * birds. Each is a symbol with a frame count, a draw function and, apart from the inner jumping
 * bird, hold loops that keep it waiting on certain frames. The draw functions keep no state; they
 * work out the pose from the clip's current frame, through a value per frame or a list of resting
 * places. Those lists and the hold loops both use frame numbers and must be changed together. The
 * names given here are the ones RoomArt places.
 */
#include "art/SceneryArt.h"

#include "art/ArtKit.h"
#include "art/HoldLoop.h"
#include "art/Palette.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using Frames = HoldLoop::Frames;

// A hold whose counting and check frames follow its entry frame.
Frames hold(int entry, const std::string& label, int base, int range) {
    // The three frames follow each other directly: entry 9 gives count 10 and check 11. A clip
    // that needs other distances fills in Frames itself, as pecker() does.
    return {
        .entry = entry, .count = entry + 1, .check = entry + 2, .label = label, .base = base, .range = range};
}

Frames withSounds(Frames frames, const std::string& entrySound, const std::string& holdSound = "",
                  int holdAt = 0) {
    // Works on its own copy, so the Frames passed in stay unchanged and the result can go straight
    // into a list.
    frames.entrySound = entrySound;
    frames.holdSound = holdSound;
    frames.holdSoundAt = holdAt;
    return frames;
}

// A scenery clip: its frames, the hold loops that keep it waiting, its picture.
engine::Symbol scenery(const char* name, std::size_t totalFrames, const std::vector<Frames>& holds,
                       engine::Symbol::Draw draw) {
    engine::Symbol s;
    s.name = name;
    s.totalFrames = static_cast<int>(totalFrames);
    for (const Frames& frames : holds) {
        HoldLoop::install(s, frames);
    }
    s.draw = std::move(draw);
    return s;
}

// A value per frame, frame 1 first; frames past the end keep the last value.
double frameValue(const std::vector<double>& values, int frame) {
    // Frame 1 becomes index 0, and a frame below 1 is treated as 1. The list must not be empty, or
    // at() throws.
    const std::size_t i = static_cast<std::size_t>(std::max(frame, 1) - 1);
    return values.at(std::min(i, values.size() - 1));
}

// Where a bird sits while it holds still; between two rests it jumps from one spot to the next.
struct Rest {
    // Both ends count as resting. Rests must be listed in rising frame order, because the jump to
    // the next one fills the frames between them.
    int first, last;
    double x, y;
};

struct Spot {
    double x, y;
    bool airborne;
    bool facingLeft;
};

// Finds the rest or jump that holds the frame. After the last rest the bird jumps back to the
// first until totalFrames. A frame that fits nowhere gets the first rest.
Spot spotOn(const std::vector<Rest>& rests, int frame, int totalFrames, double jumpHeight) {
    for (std::size_t i = 0; i < rests.size(); ++i) {
        const Rest& here = rests[i];
        if (frame >= here.first && frame <= here.last) {
            return {here.x, here.y, false, false};
        }
        const Rest& next = rests[(i + 1) % rests.size()];
        const int jumpEnd = i + 1 < rests.size() ? next.first - 1 : totalFrames;
        if (frame > here.last && frame <= jumpEnd) {
            // The extra 1 keeps s strictly between 0 and 1, so no jump frame repeats a resting
            // place. For the hopper's frame 5, between rests ending at 3 and starting at 7, s is 2
            // / 4 = 0.5.
            const double s = double(frame - here.last) / (jumpEnd - here.last + 1);
            const double lift = jumpHeight * std::sin(s * std::numbers::pi);
            // Lift is subtracted because y grows downward. At that frame 5 the bird is at x = 13,
            // y = -14, the top of its hop from 0 to 26.
            return {here.x + (next.x - here.x) * s, here.y + (next.y - here.y) * s - lift, true,
                    next.x < here.x};
        }
    }
    return {rests.front().x, rests.front().y, false, false};
}

void birdAt(Painter& p, const Spot& spot, ArtKit::BirdPose pose) {
    p.save();
    p.translate(spot.x, spot.y);
    if (spot.facingLeft) {
        // Mirrors about the spot itself, as the translation came first; the other way round the
        // bird would land on the wrong side.
        p.scale(-1, 1);
    }
    // Replaces whatever wing value the caller's pose had.
    pose.wings = spot.airborne ? 1 : 0;
    ArtKit::bird(p, pose);
    p.restore();
}

// --- ooglid: eyes in the dark of a hole in the wall, now and then blinking.
const std::vector<double> LID = {0, 0, 0, 0.5, 1, 1, 0.5};

// White, pupil and lid are painted in that order, so the lid covers the pupil as it falls.
void drawEyes(Painter& p, const engine::Clip& clip) {
    p.beginPath();
    p.ellipse(0, 0, 30, 20);
    p.fill(Paint::linear(0, -20, 0, 20, {{0, Color::rgb(0x0B0E13)}, {1, Color::rgb(0x1E232B)}}));
    const double lid = frameValue(LID, clip.currentFrame());
    for (double ex : {-11.0, 11.0}) {
        p.save();
        p.beginPath();
        p.ellipse(ex, 0, 8, 7);
        // The clip rounds off the square fills. It has to be undone by restore before the second
        // eye, which lies outside this one's shape.
        p.clip();
        p.fillRect(ex - 8, -7, 16, 14, Paint::solid(Color::rgb(0xF4F1C8)));
        p.fillCircle(ex + 2, 1, 3.5, Paint::solid(Palette::ink));
        // The lid grows down from the top: at 0.5 it is 7 high and ends at the middle of the eye,
        // at 1 it covers all 14.
        p.fillRect(ex - 8, -7, 16, 14 * lid, Paint::solid(Color::rgb(0x3A3128)));
        p.restore();
    }
}

engine::Symbol eyelid() {
    // The length comes from the list, so each frame has its own lid value. The hold covers frames
    // 1 to 3, where the eyes are fully open.
    return scenery("ooglid", LID.size(),
                   {{.entry = 1, .count = 2, .check = 3, .base = 30, .range = 100, .counter = "oogopen"}},
                   drawEyes);
}

// --- staartmov: a cat asleep on a cushion, flicking its tail after a while.
const std::vector<double> TAIL = {0, 0, 0, 0.12, 0.12, 0.12, 0.35, 0.7, 0.5, 0.15, -0.15, 0};

void drawCat(Painter& p, const engine::Clip& clip) {
    const Color fur = Color::rgb(0xD98B4A), furDark = Color::rgb(0xA8622C);
    ArtKit::softShadow(p, 0, 2, 62, 9, 0.3);
    p.beginPath();
    p.ellipse(0, -6, 58, 12);
    p.fill(Paint::solid(Color::rgb(0x6B4E8C)));
    const double swing = frameValue(TAIL, clip.currentFrame());
    // The tail turns about its root at (-34, -18). That point lies inside the body, which is
    // painted later and hides the joint.
    p.save();
    p.translate(-34, -18);
    p.rotate(-swing);
    p.beginPath();
    p.moveTo(0, 0);
    p.bezierCurveTo(-26, -4, -34, -26, -20, -40);
    p.stroke(Paint::solid(furDark), 9);
    p.restore();
    p.beginPath();
    p.ellipse(-4, -24, 36, 18);
    p.fill(Paint::linear(0, -42, 0, -6, {{0, fur}, {1, furDark}}));
    p.fillCircle(28, -26, 14, Paint::solid(fur));
    for (double ex : {20.0, 34.0}) {
        p.beginPath();
        p.moveTo(ex - 4, -39);
        p.lineTo(ex, -50);
        p.lineTo(ex + 4, -38);
        p.closePath();
        p.fill(Paint::solid(fur));
        p.beginPath();
        // With y growing downward this arc is the lower part of a circle, which reads as a closed
        // eye.
        p.arc(ex + 1, -28, 3, 0.2, std::numbers::pi - 0.2);
        p.stroke(Paint::solid(Palette::ink), 1.5);
    }
}

engine::Symbol tail() {
    // Frames 1 to 3 and 4 to 6 each repeat one tail value, so the cat lies still during both
    // holds. The flick itself is on frames 7 to 12.
    return scenery("staartmov", TAIL.size(), {hold(1, "loop1", 5, 20), hold(4, "loop2", 25, 20)}, drawCat);
}

// --- vogelhuptescape: a bird that hops along a ledge between six pauses.
constexpr int HOP_FRAMES = 52;
// The first frames must match the entries in hopper(), and each rest covers a hold's three frames.
const std::vector<Rest> HOP_RESTS = {{1, 3, 0, 0},    {7, 9, 26, 0},    {15, 17, 60, 0},
                                     {25, 27, 30, 0}, {33, 35, -14, 0}, {44, 46, 14, 0}};

void drawHopper(Painter& p, const engine::Clip& clip) {
    birdAt(p, spotOn(HOP_RESTS, clip.currentFrame(), HOP_FRAMES, 14), {0.1, 0});
}

engine::Symbol hopper() {
    std::vector<Frames> holds;
    for (const int entry : {1, 7, 15, 25, 33, 44}) {
        // The label takes the list's size before this hold is added, so the labels run from loop1
        // to loop6.
        holds.push_back(hold(entry, "loop" + std::to_string(holds.size() + 1), 25, 100));
    }
    return scenery("vogelhuptescape", HOP_FRAMES, holds, drawHopper);
}

// --- vogelkijkopmovie: a bird that looks up to the sky for a while, then back down.
const std::vector<double> LOOK = {-0.1, -0.1, -0.1, 1, 1, 1, 0.75, 0.5, 0.25, 0};

void drawLooker(Painter& p, const engine::Clip& clip) {
    ArtKit::bird(p, {frameValue(LOOK, clip.currentFrame()), 0, Color::rgb(0x7A9A4E), Color::rgb(0xF6E7A8)});
}

engine::Symbol looker() {
    // Both holds lie on stretches of equal values: looking level on 1 to 3 and up on 4 to 6.
    return scenery("vogelkijkopmovie", LOOK.size(), {hold(1, "loop1", 100, 100), hold(4, "loop2", 25, 100)},
                   drawLooker);
}

// --- vogelpiktmovie: a bird pecking at crumbs, then looking around.
const std::vector<double> PECK = {0, 0, -0.5, -1, -1, -0.5, 0, 0, 0.3, 0.6, 0.3, 0, 0, 0};

void drawPecker(Painter& p, const engine::Clip& clip) {
    for (double cx : {16.0, 22.0, 27.0}) {
        p.fillCircle(cx, -1, 1.6, Paint::solid(Color::rgb(0xE8C98A)));
    }
    ArtKit::bird(p, {frameValue(PECK, clip.currentFrame()), 0, Color::rgb(0x8C6A52), Color::rgb(0xF0D2B0)});
}

engine::Symbol pecker() {
    // Check is on 8 instead of 3, so the peck on frames 3 to 6 falls between count and check. The
    // look around on 9 to 11 comes after it.
    return scenery("vogelpiktmovie", PECK.size(),
                   {{.entry = 1, .count = 2, .check = 8, .base = 5, .range = 40}}, drawPecker);
}

// --- vogeleindjump: a bird jumping between three tin cans and the floor, each landing a clank.
constexpr int JUMP_FRAMES = 90;
struct Can {
    double x, height;
    Color colour;
};
// restOnCan refers to these by index, and JUMP_RESTS reads them while it is being built, so they
// must stay above it.
const Can CANS[] = {
    {-44, 34, Color::rgb(0xC0504D)}, {0, 50, Color::rgb(0x4F81BD)}, {44, 26, Color::rgb(0x9BBB59)}};
constexpr double FLOOR_X = -92;

// Each rest spans a loop's entry to its check; its spot is a can top or the floor.
Rest restOnCan(int first, int can) {
    // The can's height is negated since the cans stand on y = 0: can 0 from frame 1 gives frames 1
    // to 3 at (-44, -34).
    return {first, first + 2, CANS[can].x, -CANS[can].height};
}
// The first frames must match the hold entries in jumper(), or the bird would wait in mid-air.
const std::vector<Rest> JUMP_RESTS = {restOnCan(1, 0),  restOnCan(9, 1),  {17, 19, FLOOR_X, 0},
                                      restOnCan(25, 2), restOnCan(31, 1), restOnCan(38, 0),
                                      restOnCan(46, 1), restOnCan(54, 2), restOnCan(62, 0),
                                      restOnCan(73, 1), restOnCan(81, 2)};

void drawCan(Painter& p, const Can& can) {
    const double w = 30, left = can.x - w / 2, top = -can.height;
    p.fillRect(left, top, w, can.height,
               Paint::linear(left, 0, left + w, 0,
                             {{0, ArtKit::mix(can.colour, Palette::ink, 0.3)},
                              {0.35, ArtKit::mix(can.colour, Palette::cream, 0.35)},
                              {1, ArtKit::mix(can.colour, Palette::ink, 0.4)}}));
    p.beginPath();
    p.ellipse(can.x, top, w / 2, 4);
    p.fill(Paint::solid(Color::rgb(0xC8CDD3)));
    p.fillRect(left, top + can.height * 0.35, w, can.height * 0.3, Paint::solid(Color{1, 1, 1, 0.25}));
}

void drawCans(Painter& p, const engine::Clip&) {
    ArtKit::softShadow(p, 0, 0, 80, 8, 0.3);
    for (const Can& can : CANS) {
        drawCan(p, can);
    }
}

// The bird is a clip of its own over the cans, so its jumps repaint the bird alone and the cans stay
// as they were drawn. Frame 1 perched, 2 in the air.
constexpr int PERCHED = 1, AIRBORNE = 2;

void drawJumpingBird(Painter& p, const engine::Clip& clip) {
    ArtKit::bird(
        p, {0.2, clip.currentFrame() == AIRBORNE ? 1.0 : 0.0, Color::rgb(0x3E6FA8), Color::rgb(0xF7D9B8)});
}

engine::Symbol jumpingBird() {
    engine::Symbol s;
    s.name = "jumpingbird";
    // AIRBORNE is the higher of the two frame numbers and so also the length.
    s.totalFrames = AIRBORNE;
    s.draw = drawJumpingBird;
    return s;
}

// Sets the bird from the frame it is handed. On frame 6, halfway from can 0 to can 1, x is -22 and
// y is -42 - 34 = -76.
void placeJumpingBird(engine::DisplayObject& bird, int frame) {
    const Spot spot = spotOn(JUMP_RESTS, frame, JUMP_FRAMES, 34);
    bird.x = spot.x;
    bird.y = spot.y;
    bird.scaleX = spot.facingLeft ? -1 : 1;
    // The frame change needs a Clip; for another kind of object the position and mirroring still
    // apply.
    if (auto* clip = dynamic_cast<engine::Clip*>(&bird)) {
        clip->gotoAndStop(spot.airborne ? AIRBORNE : PERCHED);
    }
}

engine::Symbol jumper() {
    engine::Symbol s = scenery("vogeleindjump", JUMP_FRAMES,
                               {
                                   withSounds(hold(1, "loop1", 25, 100), "sound_can2"),
                                   withSounds(hold(9, "loop2", 125, 100), "sound_can1", "sound_can2", 30),
                                   withSounds(hold(17, "loop3", 25, 100), "sound_bird"),
                                   withSounds(hold(25, "loop4", 25, 100), "sound_can4", "sound_can4", 50),
                                   withSounds(hold(31, "loop5", 125, 100), "sound_can1"),
                                   withSounds(hold(38, "loop6", 25, 100), "sound_can3"),
                                   withSounds(hold(46, "loop7", 125, 100), "sound_can1", "sound_bird", 30),
                                   withSounds(hold(54, "loop8", 25, 100), "sound_can4"),
                                   withSounds(hold(62, "loop9", 25, 100), "sound_can2"),
                                   withSounds(hold(73, "loop10", 125, 100), "sound_can3"),
                                   withSounds(hold(81, "loop11", 25, 100), "sound_can4"),
                               },
                               drawCans);
    // The bird is placed by symbol name for the full length of the clip, and animate moves it over
    // the cans.
    engine::Placement bird("jumpingbird", "jumpingbird", 1, JUMP_FRAMES);
    bird.animate = placeJumpingBird;
    s.placements.push_back(bird);
    return s;
}
} // namespace

void SceneryArt::define(engine::SymbolLibrary& library) {
    library.define(eyelid());
    library.define(tail());
    library.define(hopper());
    library.define(looker());
    library.define(pecker());
    // The jumper's placement refers to this symbol by name, so the library needs both.
    library.define(jumpingBird());
    library.define(jumper());
}
