/*
 * Builds one game session over simulated extensions, recorded sound and HTTP and a borrowed disk,
 * then drives it by text commands. Extensions, session and shell are made in that order, since
 * each is handed the ones before it. Commands go through the shell, which writes to a shared
 * stream that execute empties first, so an answer holds one command's lines.
 */
#include "soak/SoakWorld.h"

#include "support/BorrowedStoreBackend.h"

#include "game/qLOMVIL.h"
#include "platform/common/DeviceProfile.h"

SoakWorld::SoakWorld(const Options& options, CountingStoreBackend& disk) : disk_(disk) {
    auto device = platform::DeviceProfile::make(options.device, 600, 480).value();
    device.language = options.language;
    extensions_ = std::make_unique<platform::SimExtensionHost>(
        activity_, scheduler_, system_,
        platform::SimAdNetwork::Settings::from(options.settings, device, options.seed));
    session_ = std::make_unique<platform::GameSession>(
        scheduler_, std::make_unique<BorrowedStoreBackend>(disk_),
        platform::GameSession::Seams{sound_, http_, pictures_, *extensions_, system_, activity_}, device,
        options.settings, options.seed);
    session_->start();
    shell_ = std::make_unique<platform::AutomationShell>(
        platform::AutomationShell::Parts{*session_, system_, activity_, *extensions_}, answers_);
}

SoakWorld::~SoakWorld() {
    // The shell was built on the session, so it has to go first.
    shell_.reset();
    session_.reset();
}

std::string SoakWorld::execute(const std::string& line) {
    answers_.str({});
    shell_->execute(line);
    return answers_.str();
}

int SoakWorld::saves() const {
    int saves = 0;
    for (const std::string& name : storeNames()) {
        saves += disk_.saves(name);
    }
    return saves;
}

const std::vector<std::string>& SoakWorld::storeNames() {
    // Built once on the first call, so the returned reference stays valid across runs.
    static const std::vector<std::string> names = {qLOMVIL::SAVED_LEVEL_STORE, "tessamor_nlp_so"};
    return names;
}
