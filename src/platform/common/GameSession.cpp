#include "platform/common/GameSession.h"

#include "ads/AdIosUtil.h"
#include "art/ArtLibrary.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "platform/common/SettingsFile.h"

#include <unistd.h>

#ifndef TESSAMOR_DEFAULT_SETTINGS
#define TESSAMOR_DEFAULT_SETTINGS "config/settings.json"
#endif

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
    qLOMVIL::winTimes = 0;
    scheduler_.setTickHandler([this] { stage_->tick(); });
}

GameSession::~GameSession() {
    scheduler_.setTickHandler(nullptr);
    controller_.reset();
    Root::restoreServiceDefaults();
    LibConsts::restoreDefaults();
    engine::Platform::install(nullptr);
}

void GameSession::start() {
    controller_ = std::make_shared<qLOMVIL>(symbols_.symbol("qLOMVIL"), &symbols_);
    stage_->addChild(controller_);
    controller_->enterFirstFrame();
    lifecycle_.activate();
}

void GameSession::key(engine::KeyPhase phase, const std::string& name) {
    const bool cancelled = stage_->key(phase, name);
    if (!cancelled && phase == engine::KeyPhase::Down && name == "back") {
        platform_->system.exit();
    }
}

namespace {
std::filesystem::path besideBinary(const char* relative) {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return {};
    }
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path() / relative;
}

std::filesystem::path shippedSettings() {
    auto beside = besideBinary("config/settings.json");
    if (!beside.empty() && std::filesystem::exists(beside)) {
        return beside;
    }
    return TESSAMOR_DEFAULT_SETTINGS;
}
} // namespace

nlohmann::json GameSession::loadSettings(const RunOptions& options, std::string& error) {
    auto settings = SettingsFile::read(options.settings.value_or(shippedSettings()), error);
    if (!settings) {
        return nlohmann::json::object();
    }
    if (options.manifestUrl) {
        (*settings)["manifest_url"] = *options.manifestUrl;
    }
    return std::move(*settings);
}

} // namespace platform
