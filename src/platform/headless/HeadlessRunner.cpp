/*
 * Plays the game without a window: it checks the settings, the device and the script, builds the
 * recording services around one scheduler, starts a session and feeds the command shell from the
 * script or standard input. A fault in those three checks ends the run with 2 before a session
 * exists. Otherwise the result is 0 once the shell stops, even if commands failed, so a driver has
 * to read the error lines.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/DebugOutput.h"
#include "platform/cairo/PngPictureDecoder.h"
#include "platform/common/DeviceProfile.h"
#include "platform/common/GameSession.h"
#include "platform/headless/AutomationShell.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/headless/RecordingHttpClient.h"
#include "platform/headless/RecordingSoundSystem.h"
#include "platform/net/DesktopHttpClient.h"
#include "platform/posix/FileStoreBackend.h"
#include "platform/sim/SimExtensionHost.h"

#include <fstream>
#include <iostream>

namespace platform {

int HeadlessRunner::run(const RunOptions& options) {
    std::string error;
    nlohmann::json settings = GameSession::loadSettings(options, error);
    if (!error.empty()) {
        std::cerr << "tessamor: " << error << "\n";
        return 2;
    }
    auto device = DeviceProfile::make(options.device, 600, 480);
    if (!device) {
        std::cerr << "tessamor: unknown device " << options.device << "\n" << RunOptions::usage();
        return 2;
    }
    device->language = options.language.value_or(DeviceProfile::systemLanguage());

    std::ifstream scriptFile;
    if (options.script) {
        scriptFile.open(*options.script);
        if (!scriptFile) {
            std::cerr << "tessamor: cannot read the script " << options.script->string() << "\n";
            return 2;
        }
    }

    const std::filesystem::path dataDir = options.dataDir.value_or(RunOptions::defaultDataDir());
    // The order of these locals matters: later ones are built from earlier ones, and they are
    // destroyed in reverse, so the session goes before the services and the scheduler it was
    // given.
    engine::Scheduler scheduler;
    RecordingActivityLog activity;
    RecordingSoundSystem sound(activity);
    HeadlessSystem system(activity, scheduler.queue());
    // The advert settings are read here, ahead of the std::move that hands settings to the
    // session.
    SimExtensionHost extensions(activity, scheduler, system,
                                SimAdNetwork::Settings::from(settings, *device, options.seed), dataDir);
    DesktopHttpClient network(scheduler.queue(), DesktopHttpClient::limitsWithTimeout(options.httpTimeout));
    RecordingHttpClient http(network, activity);
    PngPictureDecoder pictures;
    auto stores = std::make_unique<FileStoreBackend>(dataDir);
    GameSession session(scheduler, std::move(stores), {sound, http, pictures, extensions, system, activity},
                        *device, std::move(settings), options.seed);
    // Set before start() so that the flag is in place when the session begins.
    session.platform().debug = options.debug;
    session.start();

    AutomationShell shell({session, system, activity, extensions}, std::cout);
    shell.run(options.script ? static_cast<std::istream&>(scriptFile) : std::cin);
    return 0;
}

} // namespace platform
