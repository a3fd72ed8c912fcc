/*
 * Runs the game in its desktop window. Each turn brings the scheduler up to the present, repaints
 * what changed, then sleeps until the next due time or an event. Pointer presses and releases are
 * offered to the system overlays, then to the adverts, and reach the stage only if neither takes
 * them. Painting goes the other way, stage first, so what is seen on top is also what is pressed.
 * redraw_ and the overlay states last shown choose between a whole repaint and one of the damaged
 * areas.
 */
#include "platform/sdl/DesktopLoop.h"

#include "game/qLOMVIL.h"
#include "platform/posix/CrashReporter.h"
#include "platform/sdl/KeyNames.h"
#include "platform/sdl/ProcessClock.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {

namespace {

// A window that stalled this long (dragged, stopped, swapped out) skips the ticks it missed.
constexpr double STALL_MS = 250;

} // namespace

DesktopLoop::DesktopLoop(Parts parts, Options options)
    : parts_(parts), options_(options), canvas_(parts.window), events_(parts.window.sdl()),
      start_(std::chrono::steady_clock::now()) {}

void DesktopLoop::run() {
    tickGaps_.startAt(std::chrono::steady_clock::now());
    while (!finished()) {
        const auto now = std::chrono::steady_clock::now();
        advanceClock(now);
        parts_.system.dropExpiredToast(now);
        parts_.sound.closeWhenQuiet(now);
        // Follows the clock, so a crash report carries the state the latest ticks left.
        noteGameForCrashes();
        // Needed each turn and not just on pointer moves, because ticks can change what lies under
        // a pointer at rest.
        updateCursor();
        // Comes before the wait in handleEvents, so the effects of ticks and of the last events
        // are on screen before the loop sleeps.
        drawIfChanged();
        handleEvents();
    }
    reportTickGaps();
}

double DesktopLoop::elapsedMs(std::chrono::steady_clock::time_point now) const {
    // Milliseconds since construction, the scale shared by the scheduler's times and quitAfterMs.
    return std::chrono::duration<double, std::milli>(now - start_).count();
}

bool DesktopLoop::finished() const {
    return quit_ || parts_.system.exitRequested() ||
           (options_.quitAfterMs && elapsedMs() >= *options_.quitAfterMs);
}

void DesktopLoop::advanceClock(std::chrono::steady_clock::time_point now) {
    engine::Scheduler& scheduler = parts_.session.scheduler();
    const double ms = elapsedMs(now);
    // With the scheduler at 700 and the clock at 1000, the gap of 300 is over the limit and the
    // missed ticks are skipped. At 800 the gap is 200, and advanceTo gets to catch up.
    if (ms - scheduler.now() > STALL_MS) {
        scheduler.skipTicksBefore(ms);
    }
    const long long ticksBefore = scheduler.ticksRun();
    scheduler.advanceTo(ms);
    // Advances that ran no tick are left out, so the gaps lie between runs of the tick, not
    // between turns of the loop.
    if (scheduler.ticksRun() != ticksBefore) {
        tickGaps_.ticked(now);
    }
}

void DesktopLoop::noteGameForCrashes() const {
    const qLOMVIL& game = parts_.session.controller();
    CrashReporter::noteGame(game.gameState, game.lvl);
}

int DesktopLoop::msUntilDue() const {
    double due = parts_.session.scheduler().nextDue();
    if (options_.quitAfterMs) {
        due = std::min(due, *options_.quitAfterMs);
    }
    // Rounded up, so 3.2 ms becomes a wait of 4; rounding down would wake the loop with nothing
    // due yet. Overdue work gives 0, and no wait is longer than a second.
    return static_cast<int>(std::clamp(std::ceil(due - elapsedMs()), 0.0, 1000.0));
}

// Sleeps until the next thing falls due or an event comes; then takes every event waiting.
void DesktopLoop::handleEvents() {
    SDL_Event event;
    // Read and cleared before the wait, so each shown frame is passed to events_ once.
    const bool frameShown = frameShown_;
    frameShown_ = false;
    if (!events_.next(event, msUntilDue(), frameShown)) {
        return;
    }
    do {
        // Events can queue up behind slow ones, so the clock is advanced before each and input
        // meets a game that is up to date.
        advanceClock(std::chrono::steady_clock::now());
        handle(event);
    } while (!finished() && SDL_PollEvent(&event) != 0);
}

void DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events. handleFinger deals with the touch itself, so
        // taking these too would count it twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointerMove(parts_.window.mapping().fromWindow(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void DesktopLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // The size in the event is SDL's idea; the window may not have the size SDL asked for. A window
    // manager's late resize to the size SDL already assumed sends no size change, only an expose.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        parts_.window.remeasure();
        canvas_.resized();
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        parts_.window.remeasure();
        canvas_.exposed();
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT_ENTER:
        mouseInWindow_ = true;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        mouseInWindow_ = false;
        parts_.session.stage().pointerLeave();
        updateCursor();
        break;
    default:
        break;
    }
    // The tracker is given every window event, including those handled above, and the game's
    // lifecycle follows the changes it reports rather than the raw events.
    switch (foreground_.onWindowEvent(static_cast<SDL_WindowEventID>(event.event))) {
    case ForegroundTracker::Change::Activated:
        parts_.session.platform().lifecycle.activate();
        break;
    case ForegroundTracker::Change::Deactivated:
        parts_.session.platform().lifecycle.deactivate();
        break;
    case ForegroundTracker::Change::None:
        break;
    }
}

// An open alert is modal: keys reach neither it nor the game, except the back key, which cancels it as
// a phone's does. Over an advert card the back key closes the advert, as it closes an ad network's
// full-screen view; other keys reach the game underneath.
void DesktopLoop::handleKey(const SDL_KeyboardEvent& event) {
    // SDL repeats the key-down of a held key; the game is told of the first only.
    if (event.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    if (event.keysym.sym == SDLK_F11) {
        if (down) {
            parts_.window.toggleFullScreen();
            redraw_ = true;
        }
        return;
    }
    const auto name = KeyNames::of(event.keysym.sym);
    if (!name) {
        return;
    }
    // The order matters: with an alert open over an advert card, the first press cancels the alert
    // and the card waits for the next. With neither open, back goes on to the game like other
    // keys.
    if (down && *name == "back" && (parts_.system.dismissAlert() || parts_.ads.closeCard())) {
        redraw_ = true;
        updateCursor();
        return;
    }
    if (parts_.system.alert() == nullptr) {
        parts_.session.key(down ? engine::KeyPhase::Down : engine::KeyPhase::Up, *name);
    }
}

void DesktopLoop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const engine::Point point = parts_.window.mapping().fromWindow(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        pointerDown(point);
    } else {
        pointerUp(point);
    }
}

void DesktopLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    // The first finger down acts as the pointer until it lifts, and further fingers are ignored
    // meanwhile. With no finger held, the comparison below also drops stray moves and lifts.
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.fingerId;
    }
    if (finger_ != event.fingerId) {
        return;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in the mouse's window
    // coordinates.
    const engine::Point point = StageMapping::fromFraction(event.x, event.y);
    switch (event.type) {
    case SDL_FINGERDOWN:
        pointerDown(point);
        break;
    case SDL_FINGERMOTION:
        pointerMove(point);
        break;
    default:
        pointerUp(point);
        // A lifted finger hovers nowhere, so the stage is told the pointer left, but only after it
        // has had the release.
        parts_.session.stage().pointerLeave();
        finger_.reset();
        break;
    }
}

void DesktopLoop::pointerMove(engine::Point point) {
    // Kept up to date even when an overlay withholds the move from the stage, since updateCursor
    // tests the overlays at this point.
    pointer_ = point;
    if (parts_.system.alert() == nullptr && !parts_.ads.cardShown()) {
        parts_.session.stage().pointerMove(point.x, point.y);
    }
    updateCursor();
}

void DesktopLoop::pointerDown(engine::Point point) {
    pointer_ = point;
    if (!parts_.system.pointerDown(point) && !parts_.ads.pointerDown(point)) {
        parts_.session.stage().pointerDown(point.x, point.y);
    }
    updateCursor();
}

void DesktopLoop::pointerUp(engine::Point point) {
    pointer_ = point;
    if (!parts_.system.pointerUp(point) && !parts_.ads.pointerUp(point)) {
        parts_.session.stage().pointerUp(point.x, point.y);
    }
    updateCursor();
}

void DesktopLoop::updateCursor() {
    const AlertOverlay* alert = parts_.system.alert();
    // The topmost layer decides alone: under an open alert only the alert's own buttons bring the
    // hand, whatever the stage has at that point.
    const bool hand = mouseInWindow_ && (alert != nullptr         ? alert->buttonAt(pointer_).has_value()
                                         : parts_.ads.cardShown() ? parts_.ads.wantsHandCursor(pointer_)
                                                                  : parts_.session.stage().wantsHandCursor());
    parts_.window.showHandCursor(hand);
}

// Redraws only where the picture changed; an overlay change, a resize or an expose redraws it all.
void DesktopLoop::drawIfChanged() {
    std::vector<engine::Rect> areas = damage_.update(parts_.session.stage());
    // Both states are read before painting and stored only once the frame is shown, so a failed
    // frame still counts as a change.
    const std::size_t overlay = parts_.system.overlayState();
    const std::size_t ads = parts_.ads.state();
    const bool whole = redraw_ || shownOverlay_ != overlay || shownAds_ != ads;
    if (!whole && areas.empty()) {
        return;
    }
    reportDamage(areas, whole);
    const bool shown =
        whole
            ? canvas_.paint([this](engine::Painter& painter) { drawFrame(painter, nullptr); })
            : canvas_.paint([this, &areas](engine::Painter& painter) { drawFrame(painter, &areas); }, areas);
    if (!shown) {
        // redraw_ and the shown states are left as they were, so a whole repaint that failed is
        // tried again on a later turn.
        damage_.forget();
        return;
    }
    frameShown_ = true;
    if (!firstShown_) {
        firstShown_ = true;
        reportFirstFrame();
    }
    shownOverlay_ = overlay;
    shownAds_ = ads;
    redraw_ = false;
}

void DesktopLoop::drawFrame(engine::Painter& painter, const std::vector<engine::Rect>* areas) {
    // The stage is drawn between save and restore, so its painter settings don't carry over to the
    // overlays. Null areas mean the whole stage.
    painter.save();
    damage_.render(parts_.session.stage(), painter, areas);
    painter.restore();
    parts_.ads.draw(painter);
    if (AlertOverlay* alert = parts_.system.alert()) {
        alert->draw(painter);
    }
    if (const ToastOverlay* toast = parts_.system.toast()) {
        toast->draw(painter);
    }
}

void DesktopLoop::reportFirstFrame() const {
    if (!options_.reportFirstFrame) {
        return;
    }
    const auto sinceRun = std::chrono::steady_clock::now() - options_.runStarted;
    const long long runMs = std::chrono::duration_cast<std::chrono::milliseconds>(sinceRun).count();
    const auto processMs = ProcessClock::msSinceStart();
    // If the process's start time can't be read, the time since runStarted is printed for both
    // figures.
    std::cerr << "first frame after " << (processMs ? std::lround(*processMs) : runMs) << " ms (" << runMs
              << " ms after main)\n";
}

void DesktopLoop::reportDamage(const std::vector<engine::Rect>& areas, bool whole) const {
    if (!options_.reportDamage) {
        return;
    }
    std::cerr << "frame at " << std::lround(elapsedMs()) << " ms:";
    if (whole) {
        std::cerr << " whole";
    }
    for (const engine::Rect& area : areas) {
        // An area at 10,20 that is 30 wide and 40 high prints as 10,20 30x40.
        std::cerr << " " << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
    std::cerr << "\n";
}

void DesktopLoop::reportTickGaps() const {
    if (!options_.reportTickGaps) {
        return;
    }
    std::cerr << "worst tick gap " << std::lround(tickGaps_.worstMs()) << " ms over " << tickGaps_.runs()
              << " runs of the tick (" << std::lround(parts_.session.scheduler().tickInterval())
              << " ms apart), ended " << std::lround(tickGaps_.worstEndedMs()) << " ms into the run\n";
}

} // namespace platform
