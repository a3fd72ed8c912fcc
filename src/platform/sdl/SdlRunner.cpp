#include "platform/sdl/SdlRunner.h"

#include "engine/DebugOutput.h"
#include "engine/SilentActivityLog.h"
#include "platform/cairo/FontWarmup.h"
#include "platform/cairo/PngPictureDecoder.h"
#include "platform/common/DeviceProfile.h"
#include "platform/common/GameFiles.h"
#include "platform/common/GameSession.h"
#include "platform/net/DesktopHttpClient.h"
#include "platform/posix/CrashReporter.h"
#include "platform/posix/FileStoreBackend.h"
#include "platform/posix/ProcessMemory.h"
#include "platform/sdl/ComposeTableSkip.h"
#include "platform/sdl/DesktopDebugLog.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/SdlSoundSystem.h"
#include "platform/sdl/SdlSystemServices.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sim/SimExtensionHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace platform {

namespace {

constexpr int DEFAULT_W = 1200, DEFAULT_H = 960;

SDL_DisplayMode desktopMode() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        mode.w = DEFAULT_W;
        mode.h = DEFAULT_H;
    }
    return mode;
}

// The stage's 5:4, at most 1200 x 960 and at most 80% of the display each way.
std::pair<int, int> windowSize(const RunOptions& options, const SDL_DisplayMode& display) {
    if (options.windowSize) {
        return *options.windowSize;
    }
    const int w = std::min({DEFAULT_W, display.w * 4 / 5, display.h * 4 / 5 * 5 / 4});
    return {w, w * 4 / 5};
}

bool environmentAsks(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::string(value) == "1";
}

// With no session bus named, SDL's D-Bus start forks a process to launch one. The fonts already load on
// a thread of their own by then, and a child forked while that thread held a lock of the allocator hangs
// before it can run anything, and the window with it, waiting for the bus. A run without a session bus
// needs none: an address no bus answers at makes that start fail at once. A desktop session names its bus
// and is left as it is.
void keepSdlFromLaunchingASessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

// Closes SDL's video at the end of the run, whichever way it ends.
struct VideoSubsystem {
    const bool ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~VideoSubsystem() {
        if (ready) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_Quit();
    }
};

struct Launch {
    const RunOptions& options;
    std::filesystem::path dataDir;
    std::chrono::steady_clock::time_point started;
    FontWarmup& fonts;
    ComposeTableSkip& compose;
    std::optional<std::filesystem::path> lastCrash;
};

// A player who starts the game from the desktop has no terminal to read.
void tellOfLastCrash(engine::SystemServices& system, const std::filesystem::path& report) {
    system.showAlert("Tessamor closed unexpectedly",
                     "It stopped on a fault the last time it ran. A short report of what happened is in " +
                         report.string() + ".",
                     {"OK"}, [](int) {});
}

int play(const Launch& launch, nlohmann::json settings, const SDL_DisplayMode& display) {
    const RunOptions& options = launch.options;
    auto device = DeviceProfile::make(options.device, display.w, display.h);
    if (!device) {
        std::cerr << "tessamor: unknown device " << options.device << "\n" << RunOptions::usage();
        return 2;
    }
    device->language = options.language.value_or(DeviceProfile::systemLanguage());
    const auto [width, height] = windowSize(options, display);
    SdlWindow window(width, height);
    // The fonts' thread is done before the environment changes back, and that before other threads start.
    launch.fonts.adopt();
    launch.compose.restore();

    engine::Scheduler scheduler;
    engine::SilentActivityLog activity;
    SdlSoundSystem sound(GameFiles::ofThisProgram().sounds());
    SdlSystemServices system(scheduler.queue());
    if (launch.lastCrash) {
        tellOfLastCrash(system, *launch.lastCrash);
    }
    SimExtensionHost extensions(activity, scheduler, system,
                                SimAdNetwork::Settings::from(settings, *device, options.seed),
                                launch.dataDir);
    DesktopHttpClient http(scheduler.queue(), DesktopHttpClient::limitsWithTimeout(options.httpTimeout));
    PngPictureDecoder pictures;
    auto stores = std::make_unique<FileStoreBackend>(launch.dataDir);
    GameSession session(scheduler, std::move(stores), {sound, http, pictures, extensions, system, activity},
                        *device, std::move(settings), options.seed);
    DesktopLoop loop({session, system, window, sound, extensions.adScreen()},
                     {options.quitAfterMs, environmentAsks("TESSAMOR_REPORT_FIRST_FRAME"), launch.started,
                      environmentAsks("TESSAMOR_REPORT_TICK_GAPS"),
                      environmentAsks("TESSAMOR_REPORT_DAMAGE")});
    session.platform().debug = options.debug;
    session.start();
    loop.run();
    return 0;
}

} // namespace

int SdlRunner::run(const RunOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    // Before any thread starts: these change the environment.
    keepSdlFromLaunchingASessionBus();
    ComposeTableSkip compose;
    ProcessMemory::mapLargeBlocksApart();
    ProcessMemory::shareOneHeap();
    // The fonts load while SDL opens the display.
    FontWarmup fonts;
    if (options.script) {
        std::cerr << "tessamor: --script needs --headless; the window is played by hand\n";
        return 2;
    }
    std::string error;
    nlohmann::json settings = GameSession::loadSettings(options, error);
    if (!error.empty()) {
        std::cerr << "tessamor: " << error << "\n";
        return 2;
    }
    // Drawing goes straight into the window's own pixels; no GPU path is wanted.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    VideoSubsystem video;
    if (!video.ready) {
        std::cerr << "tessamor: cannot open a display (" << SDL_GetError()
                  << "); run on a desktop session or with --headless\n";
        return 1;
    }
    const std::filesystem::path dataDir = options.dataDir.value_or(RunOptions::defaultDataDir());
    DesktopDebugLog log(dataDir, options.verbose, std::cerr);
    const auto lastCrash = CrashReporter::takeNewReport(dataDir);
    if (lastCrash) {
        engine::DebugOutput::write("tessamor: the last run crashed; its report is " + lastCrash->string());
    }
    CrashReporter crashes(dataDir, RunOptions::programVersion());
    try {
        return play({options, dataDir, started, fonts, compose, lastCrash}, std::move(settings),
                    desktopMode());
    } catch (const std::runtime_error& failure) {
        std::cerr << "tessamor: " << failure.what() << "\n";
        return 1;
    }
}

} // namespace platform
