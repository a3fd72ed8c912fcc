/*
 * Wires a game session to the test doubles and drives it by calls from the test. The wait and tick
 * calls move the scheduler's virtual clock, while netwait sleeps in real time and drains the
 * scheduler's queue. Pointer calls look an instance up by path, take a point from its stage bounds
 * and pass the events to the stage. The controller is made by start, so the calls that reach into
 * the game come after it.
 */
#include "support/GameDriver.h"

#include "support/BorrowedStoreBackend.h"

#include "engine/Clip.h"
#include "game/qLOMVIL.h"
#include "platform/common/DeviceProfile.h"
#include "platform/common/InstancePath.h"

#include <chrono>
#include <thread>

GameDriver::GameDriver(engine::StoreBackend& disk) : GameDriver(disk, Options{}) {}

GameDriver::GameDriver(engine::StoreBackend& disk, Options options) {
    auto device = platform::DeviceProfile::make(options.device, 600, 480).value();
    device.language = options.language;
    if (options.realNetwork) {
        network_ = std::make_unique<platform::DesktopHttpClient>(scheduler_.queue());
    }
    engine::HttpClient& http = network_ ? static_cast<engine::HttpClient&>(*network_) : http_;
    // Made before the session, which is given a reference to it. The session is declared last in
    // the class and so destroyed first, while the doubles it was given still exist.
    extensions_ = std::make_unique<platform::SimExtensionHost>(
        activity_, scheduler_, system_,
        platform::SimAdNetwork::Settings::from(options.settings, device, options.seed));
    // The session owns only the wrapper; the disk stays the caller's and has to outlive the
    // driver.
    session_ = std::make_unique<platform::GameSession>(
        scheduler_, std::make_unique<BorrowedStoreBackend>(disk),
        platform::GameSession::Seams{sound_, http, pictures_, *extensions_, system_, activity_}, device,
        options.settings, options.seed);
}

GameDriver::~GameDriver() = default;

void GameDriver::start() {
    session_->start();
}

void GameDriver::wait(double ms) {
    // The time is relative: with the clock at 100, wait(50) advances it to 150.
    scheduler_.advanceTo(scheduler_.now() + ms);
}

void GameDriver::tick(int count) {
    for (int i = 0; i < count; ++i) {
        scheduler_.runNextTick();
    }
}

std::vector<std::string> GameDriver::events() {
    return activity_.take();
}

bool GameDriver::netwait(double limitMs) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(limitMs);
    auto& queue = scheduler_.queue();
    // Drained before the first look, so outcomes already queued are delivered even with a limit of
    // 0.
    queue.drain();
    // Held requests count as pending until the test takes them out of the deque, so waiting on
    // those runs to the limit.
    while (platform().http.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        queue.drain();
    }
    return platform().http.pending() == 0;
}

qLOMVIL& GameDriver::game() {
    return session_->controller();
}

std::optional<engine::Point> GameDriver::centreOf(const std::string& path) {
    engine::DisplayObject* target = platform::InstancePath::find(game(), path);
    const auto bounds = target != nullptr ? target->stageBounds() : std::nullopt;
    if (!bounds || system_.alert() != nullptr) {
        return std::nullopt;
    }
    return bounds->centre();
}

// Down and up at one point: the press may take the instance off the screen.
bool GameDriver::press(const std::string& path) {
    const auto centre = centreOf(path);
    if (!centre) {
        return false;
    }
    auto& stage = session_->stage();
    stage.pointerMove(centre->x, centre->y);
    stage.pointerDown(centre->x, centre->y);
    stage.pointerUp(centre->x, centre->y);
    return true;
}

bool GameDriver::down(const std::string& path) {
    const auto centre = centreOf(path);
    if (!centre) {
        return false;
    }
    auto& stage = session_->stage();
    stage.pointerMove(centre->x, centre->y);
    stage.pointerDown(centre->x, centre->y);
    return true;
}

bool GameDriver::up(const std::string& path) {
    // The centre is worked out afresh: an instance that moved since the press is let go at its new
    // place, and one that left the screen gives false with no pointer-up sent.
    const auto centre = centreOf(path);
    if (!centre) {
        return false;
    }
    session_->stage().pointerUp(centre->x, centre->y);
    return true;
}

bool GameDriver::pressAt(const std::string& path, double y) {
    engine::DisplayObject* target = platform::InstancePath::find(game(), path);
    const auto bounds = target != nullptr ? target->stageBounds() : std::nullopt;
    // The lower edge is outside: with bounds at y 100 and height 40, 100 is accepted and 140
    // refused.
    if (!bounds || y < bounds->y || y >= bounds->y + bounds->h || system_.alert() != nullptr) {
        return false;
    }
    const double x = bounds->centre().x;
    auto& stage = session_->stage();
    stage.pointerMove(x, y);
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    return true;
}

engine::Clip* GameDriver::clip(const std::string& path) {
    // Null too when the path leads to something that is not a clip.
    return dynamic_cast<engine::Clip*>(platform::InstancePath::find(game(), path));
}

bool GameDriver::tickUntilState(int state, int limitTicks) {
    // The state is checked before each tick, so one already reached costs no tick; the check after
    // the loop counts one reached on the last tick.
    for (int i = 0; i < limitTicks && game().gameState != state; ++i) {
        tick();
    }
    return game().gameState == state;
}
