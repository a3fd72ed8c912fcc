/*
 * Sets up and takes down one run of the game. The constructor builds the platform from the
 * session's own parts and the front-end's seams, installs it and puts global game values back to
 * their defaults; start then creates the controller and activates the app. From there the
 * scheduler's ticks drive the stage, and keys go to the stage first. The destructor undoes the
 * setup, uninstalling the platform last.
 */
#include "platform/common/GameSession.h"

#include "ads/AdIosUtil.h"
#include "art/ArtLibrary.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "platform/common/GameFiles.h"
#include "platform/common/SettingsFile.h"

namespace platform {

GameSession::GameSession(engine::Scheduler& scheduler, std::unique_ptr<engine::StoreBackend> stores,
                         Seams seams, engine::DeviceFacts device, nlohmann::json settings, std::uint64_t seed)
    : scheduler_(scheduler), stage_(std::make_shared<engine::Stage>()), storeBackend_(std::move(stores)),
      stores_(*storeBackend_), random_(seed) {
    ArtLibrary::defineAll(symbols_);
    platform_ = std::make_unique<engine::Platform>(engine::Platform{
        scheduler_, stage_, symbols_, seams.sound, stores_, seams.http, seams.pictures, seams.extensions,
        seams.system, seams.activity, lifecycle_, random_, std::move(device), std::move(settings)});
    engine::Platform::install(platform_.get());
    LibConsts::restoreDefaults();
    Root::restoreServiceDefaults();
    // This count is static and outlives a session, so without the reset a second session in one
    // process would begin with the first one's wins.
    qLOMVIL::winTimes = 0;
    scheduler_.setTickHandler([this] { stage_->tick(); });
}

GameSession::~GameSession() {
    // The handler captures this and the scheduler belongs to the caller, so it must be cleared
    // before the members go.
    scheduler_.setTickHandler(nullptr);
    controller_.reset();
    Root::restoreServiceDefaults();
    LibConsts::restoreDefaults();
    engine::Platform::install(nullptr);
}

void GameSession::start() {
    // Until this runs controller_ is null, so controller() must not be used before start().
    controller_ = std::make_shared<qLOMVIL>(symbols_.symbol("qLOMVIL"), &symbols_);
    stage_->addChild(controller_);
    controller_->enterFirstFrame();
    lifecycle_.activate();
}

void GameSession::key(engine::KeyPhase phase, const std::string& name) {
    const bool cancelled = stage_->key(phase, name);
    // Only the press counts; the release of the same key does not leave the app.
    if (!cancelled && phase == engine::KeyPhase::Down && name == "back") {
        platform_->system.exit();
    }
}

nlohmann::json GameSession::loadSettings(const RunOptions& options, std::string& error) {
    auto settings =
        SettingsFile::read(options.settings.value_or(GameFiles::ofThisProgram().settings()), error);
    if (!settings) {
        // When the read yields nothing the result is an empty object, and the manifest URL option
        // is not applied to it.
        return nlohmann::json::object();
    }
    if (options.manifestUrl) {
        (*settings)["manifest_url"] = *options.manifestUrl;
    }
    return std::move(*settings);
}

} // namespace platform
