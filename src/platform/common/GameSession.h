#pragma once

#include "engine/Platform.h"
#include "platform/common/RunOptions.h"

#include <memory>
#include <nlohmann/json.hpp>

class qLOMVIL;

namespace platform {

// One run of the game over a front-end's seams: the clock, the stage, the symbols, the stores and
// the controller, made in the order a phone would make them.
class GameSession {
public:
    struct Seams {
        engine::SoundSystem& sound;
        engine::HttpClient& http;
        engine::PictureDecoder& pictures;
        engine::ExtensionHost& extensions;
        engine::SystemServices& system;
        engine::ActivityLog& activity;
    };

    GameSession(engine::Scheduler& scheduler, std::unique_ptr<engine::StoreBackend> stores, Seams seams,
                engine::DeviceFacts device, nlohmann::json settings, std::uint64_t seed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the controller at the current time, shows its first frame and activates the app.
    void start();

    engine::Platform& platform() { return *platform_; }
    engine::Stage& stage() { return *stage_; }
    engine::Scheduler& scheduler() { return scheduler_; }
    qLOMVIL& controller() { return *controller_; }
    // Keys without a listener that cancels them take the platform's default: back leaves the app.
    void key(engine::KeyPhase phase, const std::string& name);

    // The settings file: FILE when given, else the one shipped with the game (GameFiles). The
    // manifest URL option overrides the built-in manifest base.
    static nlohmann::json loadSettings(const RunOptions& options, std::string& error);

private:
    engine::Scheduler& scheduler_;
    std::shared_ptr<engine::Stage> stage_;
    engine::SymbolLibrary symbols_;
    std::unique_ptr<engine::StoreBackend> storeBackend_;
    engine::LocalStores stores_;
    engine::Lifecycle lifecycle_;
    engine::Random random_;
    std::unique_ptr<engine::Platform> platform_;
    std::shared_ptr<qLOMVIL> controller_;
};

} // namespace platform
