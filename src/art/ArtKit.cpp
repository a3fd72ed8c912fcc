/*
 * Paints the shapes the symbols share: glows and shadows, a slab, shadowed text, a bird and a
 * raised hand. Helpers that shift, turn or clip the painter save its state first and restore it
 * afterwards, so the caller gets its own axes back. The bird and the hand are built from small
 * parts laid over one another, so the order of the calls decides what covers what. The finger
 * geometry comes from one table, read both by the drawing and by the fingertip lookup.
 */
#include "art/ArtKit.h"

#include "art/Palette.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace ArtKit {

using engine::Color;
using engine::Paint;

void softShadow(engine::Painter& p, double cx, double cy, double rx, double ry, double strength) {
    p.save();
    p.translate(cx, cy);
    // Squashing the y axis turns the round glow into an ellipse: rx 16 and ry 3 give a factor of
    // 0.1875, so a 32 by 32 fill lands as 32 by 6. rx is the divisor and must not be 0.
    p.scale(1, ry / rx);
    glow(p, 0, 0, rx, engine::Color{0, 0, 0, strength});
    p.restore();
}

void verticalGradient(engine::Painter& p, double x, double y, double w, double h, engine::Color top,
                      engine::Color bottom) {
    p.fillRect(x, y, w, h, engine::Paint::linear(x, y, x, y + h, {{0, top}, {1, bottom}}));
}

void glow(engine::Painter& p, double cx, double cy, double radius, engine::Color colour) {
    // A square fill is much cheaper to rasterise than a circle; past the radius the gradient is clear.
    p.fillRect(cx - radius, cy - radius, 2 * radius, 2 * radius,
               engine::Paint::radial(
                   cx, cy, 0, cx, cy, radius,
                   {{0, colour}, {0.55, colour.withAlpha(colour.a * 0.45)}, {1, colour.withAlpha(0)}}));
}

Color mix(Color a, Color b, double t) {
    // Past either end the nearer colour comes back unchanged; alpha is blended along with the
    // colour channels.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double easeInOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The slope is 0 at both ends: 0.25 gives 0.15625, 0.5 gives 0.5 and 0.75 gives 0.84375.
    return t * t * (3 - 2 * t);
}

void raisedPanel(engine::Painter& p, double x, double y, double w, double h, double radius, Color top,
                 Color bottom) {
    p.beginPath();
    p.roundedRect(x + 1, y + 4, w, h, radius);
    p.fill(Paint::solid(Palette::shadow));
    p.beginPath();
    p.roundedRect(x, y, w, h, radius);
    p.fill(Paint::linear(x, y, x, y + h, {{0, top}, {1, bottom}}));
    // The sheen on the upper part, kept inside the slab's own outline.
    p.save();
    p.beginPath();
    // The inset of 2 keeps the sheen off the slab's rim. The corner radius shrinks with it, held
    // at 0 for slabs whose radius is under 2.
    p.roundedRect(x + 2, y + 2, w - 4, h - 4, std::max(0.0, radius - 2));
    p.clip();
    p.fillRect(x, y, w, h * 0.45, Paint::solid(Color{1, 1, 1, 0.12}));
    p.restore();
}

void caption(engine::Painter& p, const std::string& text, double cx, double baselineY, double size,
             Color colour, bool bold) {
    const engine::Font font{size, bold};
    p.fillText(text, cx + 1, baselineY + 2, font, Paint::solid(Palette::shadow), engine::TextAlign::Center);
    p.fillText(text, cx, baselineY, font, Paint::solid(colour), engine::TextAlign::Center);
}

namespace {
void birdTail(engine::Painter& p, Color colour) {
    p.beginPath();
    p.moveTo(-10, -12);
    p.lineTo(-24, -20);
    p.lineTo(-22, -10);
    p.closePath();
    p.fill(Paint::solid(colour));
}

void birdLegs(engine::Painter& p) {
    const Paint leg = Paint::solid(Color::rgb(0xC9853A));
    for (double lx : {-3.0, 4.0}) {
        p.beginPath();
        p.moveTo(lx, -6);
        p.lineTo(lx, 0);
        p.lineTo(lx + 4, 0);
        p.stroke(leg, 1.6);
    }
}

void birdWing(engine::Painter& p, const BirdPose& pose) {
    p.save();
    p.translate(-2, -14);
    p.rotate(-pose.wings * 0.9);
    p.beginPath();
    p.ellipse(-4, 0, 11, 6);
    p.fill(Paint::solid(mix(pose.body, Palette::ink, 0.25)));
    p.restore();
}

void birdHead(engine::Painter& p, const BirdPose& pose) {
    p.save();
    p.translate(8, -20);
    p.rotate(-pose.headLift * 0.45);
    p.fillCircle(4, -2, 8, Paint::solid(pose.body));
    p.fillCircle(7, -4, 2.2, Paint::solid(Palette::ink));
    p.fillCircle(7.6, -4.6, 0.8, Paint::solid(Color{1, 1, 1, 0.9}));
    p.beginPath();
    p.moveTo(11, -3);
    p.lineTo(18, -1);
    p.lineTo(11, 1);
    p.closePath();
    p.fill(Paint::solid(Palette::accent));
    p.restore();
}
} // namespace

void bird(engine::Painter& p, const BirdPose& pose) {
    softShadow(p, 0, 0, 16, 3, 0.25);
    birdLegs(p);
    birdTail(p, mix(pose.body, Palette::ink, 0.3));
    // Shadow, legs and tail are already drawn, so only body, breast, wing and head tip forward,
    // about the feet. At headLift -1 the body turns by 0.5 and birdHead adds 0.45; a positive
    // headLift turns the head alone.
    p.save();
    const double dip = pose.headLift < 0 ? -pose.headLift : 0;
    p.rotate(dip * 0.5);
    p.beginPath();
    p.ellipse(0, -14, 13, 10);
    p.fill(Paint::linear(0, -24, 0, -4, {{0, pose.body}, {1, mix(pose.body, Palette::ink, 0.2)}}));
    p.beginPath();
    p.ellipse(4, -11, 7, 6);
    p.fill(Paint::solid(pose.breast));
    birdWing(p, pose);
    birdHead(p, pose);
    p.restore();
}

namespace {
const Color SKIN = Color::rgb(0xF2C9A0);
const Color SKIN_LINE = Color::rgb(0x9A6440);
constexpr double FINGER_WIDTH = 8.5, PALM_TOP = -40, LINE = 3;

// A finger-shaped path: a capsule standing on its base point, turned by angle (0 = straight up).
void capsulePath(engine::Painter& p, double x, double y, double length, double angle) {
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.beginPath();
    // The box runs half a width past the base point, which centres the lower cap on it: length 26
    // spans -26 to 4.25. Callers stroke or fill after the restore, so they rely on the path
    // keeping its turned points.
    p.roundedRect(-FINGER_WIDTH / 2, -length, FINGER_WIDTH, length + FINGER_WIDTH / 2, FINGER_WIDTH / 2);
    p.restore();
}

struct HandPart {
    double x, y, length, angle;
};

// The palm and the four fingers, each raised or folded into a knuckle.
std::vector<HandPart> handParts(const RaisedFingers& raised) {
    constexpr std::array<double, 4> LENGTHS = {26, 30, 28, 21};
    std::vector<HandPart> parts;
    for (std::size_t i = 0; i < LENGTHS.size(); ++i) {
        // Centres fall at -14.25, -4.75, 4.75 and 14.25. Fingers 8.5 wide and 9.5 apart leave a
        // gap of 1, which the outlines fill.
        const double x = -14.25 + 9.5 * static_cast<double>(i);
        // The base lies 4 inside the palm, at y -36, so a folded finger's tip at -42 shows as a
        // low knuckle. Slot 0 of raised is the thumb, hence i + 1.
        parts.push_back({x, PALM_TOP + 4, raised[i + 1] ? LENGTHS[i] : 6, 0});
    }
    return parts;
}

void outlinedCapsule(engine::Painter& p, const HandPart& part) {
    capsulePath(p, part.x, part.y, part.length, part.angle);
    p.stroke(Paint::solid(SKIN_LINE), LINE);
    capsulePath(p, part.x, part.y, part.length, part.angle);
    p.fill(Paint::solid(SKIN));
}

void palmPath(engine::Painter& p) {
    p.beginPath();
    p.roundedRect(-19, PALM_TOP, 38, -PALM_TOP, 11);
}
} // namespace

engine::Point fingertip(const RaisedFingers& raised, std::size_t finger) {
    // The thumb has no entry here. at() throws for finger 0, where the subtraction wraps round,
    // and for 5 or more; a raised index gives (-14.25, -62).
    const HandPart part = handParts(raised).at(finger - 1);
    return {part.x, part.y - part.length};
}

void hand(engine::Painter& p, const RaisedFingers& raised) {
    const std::vector<HandPart> parts = handParts(raised);
    // Outlines first, then the fills over them, so the hand reads as one shape with lines between fingers.
    for (const HandPart& part : parts) {
        capsulePath(p, part.x, part.y, part.length, part.angle);
        p.stroke(Paint::solid(SKIN_LINE), LINE);
    }
    palmPath(p);
    p.stroke(Paint::solid(SKIN_LINE), LINE);
    for (const HandPart& part : parts) {
        capsulePath(p, part.x, part.y, part.length, part.angle);
        p.fill(Paint::solid(SKIN));
    }
    // Filling the palm after the fingers hides their lower ends and the outline parts that fall
    // inside it.
    palmPath(p);
    p.fill(Paint::solid(SKIN));
    const HandPart thumb = raised[0] ? HandPart{-16, -14, 24, -0.8} : HandPart{-15, -14, 19, 0.95};
    outlinedCapsule(p, thumb);
    p.beginPath();
    p.roundedRect(-20, -4, 40, 14, 3);
    p.fill(Paint::solid(Color::rgb(0x4F81BD)));
}

} // namespace ArtKit
