#include "platform/web/WebLoop.h"

#include "engine/Stage.h"
#include "platform/web/WebKeyNames.h"

#include <emscripten.h>

#include <cmath>

// clang-format off
EM_JS(void, page_set_cursor, (int hand), { TessamorPage.setCursor(hand !== 0); });
EM_JS(void, page_first_frame, (), { TessamorPage.firstFrame(); });
// clang-format on

namespace platform {

namespace {

// A page that stalled this long (a background tab, a busy phone) skips the ticks it missed.
constexpr double STALL_MS = 250;

} // namespace

WebLoop::WebLoop(Parts parts) : parts_(parts), startMs_(emscripten_get_now()) {}

void WebLoop::start() {
    emscripten_set_main_loop_arg(&WebLoop::frameOf, this, 0, false);
}

void WebLoop::frameOf(void* loop) {
    static_cast<WebLoop*>(loop)->frame();
}

void WebLoop::frame() {
    if (parts_.system.exitRequested()) {
        emscripten_cancel_main_loop();
        return;
    }
    advanceClock();
    drawIfChanged();
    updateCursor();
}

double WebLoop::elapsedMs() const {
    return emscripten_get_now() - startMs_;
}

void WebLoop::advanceClock() {
    engine::Scheduler& scheduler = parts_.session.scheduler();
    const double now = elapsedMs();
    if (now - scheduler.now() > STALL_MS) {
        scheduler.skipTicksBefore(now);
    }
    scheduler.advanceTo(now);
}

void WebLoop::pointer(Pointer kind, double x, double y) {
    if (parts_.system.exitRequested() || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    advanceClock();
    pointerAt(kind, {x * engine::Stage::WIDTH, y * engine::Stage::HEIGHT});
    updateCursor();
}

void WebLoop::pointerAt(Pointer kind, engine::Point point) {
    engine::Stage& stage = parts_.session.stage();
    SimAdScreen& ads = parts_.ads;
    switch (kind) {
    case Pointer::Move:
        pointer_ = point;
        if (!ads.cardShown()) {
            stage.pointerMove(point.x, point.y);
        }
        break;
    case Pointer::Down:
        pointer_ = point;
        if (!ads.pointerDown(point)) {
            stage.pointerDown(point.x, point.y);
        }
        break;
    case Pointer::Up:
        pointer_ = point;
        if (!ads.pointerUp(point)) {
            stage.pointerUp(point.x, point.y);
        }
        break;
    case Pointer::Leave:
        stage.pointerLeave();
        break;
    }
}

// An open alert is modal: keys reach neither it nor the game, except the back key, which cancels it as
// a phone's does. Over an advert card the back key closes the advert, as it closes an ad network's
// full-screen view; other keys reach the game underneath.
void WebLoop::key(bool down, const std::string& key) {
    const auto name = WebKeyNames::of(key);
    if (!name || parts_.system.exitRequested()) {
        return;
    }
    advanceClock();
    if (down && *name == "back" && (parts_.system.dismissAlert() || parts_.ads.closeCard())) {
        updateCursor();
        return;
    }
    if (parts_.system.alertOpen()) {
        return;
    }
    parts_.session.key(down ? engine::KeyPhase::Down : engine::KeyPhase::Up, *name);
}

void WebLoop::visibility(bool visible) {
    if (visible == visible_ || parts_.system.exitRequested()) {
        return;
    }
    visible_ = visible;
    advanceClock();
    if (visible) {
        parts_.session.platform().lifecycle.activate();
    } else {
        parts_.session.platform().lifecycle.deactivate();
    }
}

void WebLoop::updateCursor() {
    const bool hand = parts_.ads.cardShown() ? parts_.ads.wantsHandCursor(pointer_)
                                             : parts_.session.stage().wantsHandCursor();
    if (handShown_ != hand) {
        handShown_ = hand;
        page_set_cursor(hand ? 1 : 0);
    }
}

// Draws only where the picture changed; a resized canvas, or a change of the adverts, is drawn whole.
void WebLoop::drawIfChanged() {
    const std::vector<engine::Rect> areas = damage_.update(parts_.session.stage());
    const std::size_t ads = parts_.ads.state();
    const auto draw = [this](engine::Painter& painter) { drawFrame(painter); };
    if (redraw_ || shownAds_ != ads) {
        canvas_.paint(draw);
    } else if (!areas.empty()) {
        canvas_.paint(draw, areas);
    } else {
        return;
    }
    redraw_ = false;
    shownAds_ = ads;
    if (!firstShown_) {
        firstShown_ = true;
        page_first_frame();
    }
}

void WebLoop::drawFrame(engine::Painter& painter) {
    painter.save();
    parts_.session.stage().render(painter);
    painter.restore();
    parts_.ads.draw(painter);
}

} // namespace platform
