#include "soak/SoakWorld.h"

#include "game/qLOMVIL.h"
#include "platform/common/DeviceProfile.h"

SoakWorld::SoakWorld(const Options& options) {
    auto device = platform::DeviceProfile::make(options.device, 600, 480).value();
    device.language = "en";
    extensions_ = std::make_unique<platform::SimExtensionHost>(
        activity_, scheduler_, system_,
        platform::SimAdNetwork::Settings::from(options.settings, device, options.seed));
    auto disk = std::make_unique<CountingStoreBackend>();
    disk_ = disk.get();
    session_ = std::make_unique<platform::GameSession>(
        scheduler_, std::move(disk),
        platform::GameSession::Seams{sound_, http_, pictures_, *extensions_, system_, activity_}, device,
        options.settings, options.seed);
    session_->start();
    shell_ = std::make_unique<platform::AutomationShell>(
        platform::AutomationShell::Parts{*session_, system_, activity_, *extensions_}, answers_);
}

SoakWorld::~SoakWorld() {
    shell_.reset();
    session_.reset();
}

std::string SoakWorld::execute(const std::string& line) {
    answers_.str({});
    shell_->execute(line);
    return answers_.str();
}

int SoakWorld::saves() const {
    return disk_->saves(qLOMVIL::SAVED_LEVEL_STORE) + disk_->saves("tessamor_nlp_so");
}
