#pragma once

#include "HeldHttpClient.h"

#include "engine/MemoryStoreBackend.h"
#include "platform/cairo/PngPictureDecoder.h"
#include "platform/common/GameSession.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/headless/RecordingSoundSystem.h"
#include "platform/net/DesktopHttpClient.h"
#include "platform/sim/SimExtensionHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class qLOMVIL;

// The whole game in process over the headless doubles, on a virtual clock. Stores live on a "disk"
// that may outlive the driver, so a second driver on the same disk is a restart of the app.
class GameDriver {
public:
    struct Options {
        std::string device = "desktop";
        std::string language = "en";
        nlohmann::json settings = nlohmann::json::object();
        // Requests go out through the desktop client instead of being held for the test to answer.
        bool realNetwork = false;
        std::uint64_t seed = 1;
    };

    explicit GameDriver(engine::StoreBackend& disk, Options options);
    explicit GameDriver(engine::StoreBackend& disk);
    ~GameDriver();

    // Makes the controller at time 0 and activates the app, as the front-ends do.
    void start();
    void wait(double ms);
    void tick(int count = 1);
    std::vector<std::string> events();
    // Presses the centre of an instance's hit shape (move, down, up) through real hit testing; false
    // when the instance is not on screen or takes no pointer, or while a dialog keeps the pointer.
    bool press(const std::string& path);
    // The pointer moved onto an instance's centre and pressed down there, or let go there: a press
    // held across ticks. False as for press.
    bool down(const std::string& path);
    bool up(const std::string& path);
    // Presses an instance at stage height y, across its centre; false also when y misses it.
    bool pressAt(const std::string& path, double y);
    // A clip by path (see InstancePath), or null when it is not on screen.
    engine::Clip* clip(const std::string& path);
    // Waits, tick by tick, until the state is reached; false after the limit.
    bool tickUntilState(int state, int limitTicks = 2000);

    // Waits in real time until no request is under way, delivering the outcomes; false after the limit.
    bool netwait(double limitMs = 5000);
    // The held requests, when the driver runs without the real network.
    HeldHttpClient& heldHttp() { return http_; }

    qLOMVIL& game();
    platform::GameSession& session() { return *session_; }
    engine::Platform& platform() { return session_->platform(); }
    platform::RecordingSoundSystem& sound() { return sound_; }
    platform::HeadlessSystem& system() { return system_; }
    platform::RecordingActivityLog& activity() { return activity_; }
    // The stand-in native extensions: status events as from the device, what the ad networks show.
    platform::SimExtensionHost& extensions() { return *extensions_; }

private:
    std::optional<engine::Point> centreOf(const std::string& path);

    engine::Scheduler scheduler_;
    platform::RecordingActivityLog activity_;
    platform::RecordingSoundSystem sound_{activity_};
    platform::HeadlessSystem system_{activity_, scheduler_.queue()};
    std::unique_ptr<platform::SimExtensionHost> extensions_;
    HeldHttpClient http_;
    platform::PngPictureDecoder pictures_;
    std::unique_ptr<platform::DesktopHttpClient> network_;
    std::unique_ptr<platform::GameSession> session_;
};
