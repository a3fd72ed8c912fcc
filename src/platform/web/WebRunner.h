#pragma once

#include "engine/Scheduler.h"
#include "engine/SilentActivityLog.h"
#include "platform/common/GameSession.h"
#include "platform/sim/SimExtensionHost.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/StbPictureDecoder.h"
#include "platform/web/WebHttpClient.h"
#include "platform/web/WebLoop.h"
#include "platform/web/WebSoundSystem.h"
#include "platform/web/WebSystemServices.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace platform {

// The game in the page: the device as the page's address and the browser tell it, the seams over the
// browser's facilities, and the loop on the browser's frames. It lives as long as the page.
class WebRunner {
public:
    // Null, with the reason shown on the page, when the game cannot start.
    static std::unique_ptr<WebRunner> start();

    WebLoop& loop() { return loop_; }
    WebSystemServices& system() { return system_; }
    qLOMVIL& controller() { return session_.controller(); }
    SimAdScreen& ads() { return extensions_.adScreen(); }

private:
    WebRunner(engine::DeviceFacts device, nlohmann::json settings, std::uint64_t seed,
              std::chrono::milliseconds httpTimeout);

    engine::Scheduler scheduler_;
    engine::SilentActivityLog activity_;
    WebSoundSystem sound_;
    WebSystemServices system_;
    SimExtensionHost extensions_;
    WebHttpClient http_;
    StbPictureDecoder pictures_;
    BrowserStorage storage_;
    GameSession session_;
    WebLoop loop_;
};

} // namespace platform
