/*
 * Gathers what the page knows about the address, screen and language, builds the game from it and
 * starts it. Options are parsed first and settings loaded next; a settings error is shown on the
 * page and ends the start before a runner is built. Otherwise the constructor wires the services
 * around one scheduler, and the session is started before the loop asks for frames.
 */
#include "platform/web/WebRunner.h"

#include "engine/DebugOutput.h"
#include "platform/common/DeviceProfile.h"
#include "platform/web/PageOptions.h"
#include "platform/web/StorageStoreBackend.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, page_query, (), { return TessamorPage.cString(window.location.search); });
EM_JS(char*, page_language, (), { return TessamorPage.cString(navigator.language || 'en'); });
// Device pixels, not CSS pixels: a 390-wide screen at ratio 3 reports 1170, and a missing ratio
// counts as 1.
EM_JS(int, page_screen_width, (), { return Math.round(screen.width * (window.devicePixelRatio || 1)); });
EM_JS(int, page_screen_height, (), { return Math.round(screen.height * (window.devicePixelRatio || 1)); });
EM_JS(void, page_started, (), { TessamorPage.started(); });
EM_JS(void, page_failed, (const char* text), { TessamorPage.failed(UTF8ToString(text)); });
EM_JS(void, page_trace, (const char* line), { console.debug(UTF8ToString(line)); });
// clang-format on

namespace platform {

namespace {

// The settings shipped inside the page.
constexpr const char* SETTINGS_FILE = "/config/settings.json";

// Takes over a heap string made by the page: it is copied, then freed, so a pointer may be passed
// here only once. Null gives an empty string.
std::string taken(char* text) {
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

void log(const std::string& text) {
    engine::DebugOutput::write("page: " + text);
}

PageOptions pageOptions() {
    std::vector<std::string> problems;
    PageOptions options = PageOptions::parse(taken(page_query()), problems);
    for (const std::string& problem : problems) {
        log(problem);
    }
    return options;
}

// An unknown device in the address is a tester's slip: the page plays as the desktop.
engine::DeviceFacts deviceFor(const PageOptions& options) {
    const int width = page_screen_width(), height = page_screen_height();
    auto device = DeviceProfile::make(options.device, width, height);
    if (!device) {
        log("unknown device " + options.device + "; playing as the desktop");
        device = DeviceProfile::make("desktop", width, height);
    }
    // The argument of value_or is evaluated even when the address names a language, so the
    // browser's language is read and freed either way.
    device->language = options.language.value_or(DeviceProfile::languageFromLocale(taken(page_language())));
    return *device;
}

} // namespace

std::unique_ptr<WebRunner> WebRunner::start() {
    // Errors go to the console as warnings (emscripten's standard error); traces at its verbose level.
    engine::DebugOutput::redirectTraces([](const std::string& line) { page_trace(line.c_str()); });
    const PageOptions options = pageOptions();
    RunOptions run;
    run.settings = SETTINGS_FILE;
    run.manifestUrl = options.manifestUrl;
    std::string error;
    nlohmann::json settings = GameSession::loadSettings(run, error);
    if (!error.empty()) {
        log(error);
        page_failed(("Tessamor cannot start: " + error).c_str());
        return nullptr;
    }
    std::unique_ptr<WebRunner> runner(
        new WebRunner(deviceFor(options), std::move(settings), options.seed,
                      options.httpTimeout.value_or(WebHttpClient::DEFAULT_TIMEOUT)));
    runner->session_.platform().inPage = true;
    runner->session_.start();
    page_started();
    // The loop gives the browser its own address, so the runner must outlive the frames. Moving
    // the returned pointer leaves that address unchanged.
    runner->loop_.start();
    return runner;
}

// Members are built in the header's declaration order, whatever the order here. scheduler_ must
// stay ahead of those that take its queue, and session_ ahead of loop_, which holds a reference to
// it. extensions_ must also precede session_, because it reads settings and device before they are
// moved away.
WebRunner::WebRunner(engine::DeviceFacts device, nlohmann::json settings, std::uint64_t seed,
                     std::chrono::milliseconds httpTimeout)
    : system_(scheduler_.queue()),
      extensions_(activity_, scheduler_, system_, SimAdNetwork::Settings::from(settings, device, seed)),
      http_(scheduler_.queue(), httpTimeout),
      session_(scheduler_, std::make_unique<StorageStoreBackend>(storage_),
               {sound_, http_, pictures_, extensions_, system_, activity_}, std::move(device),
               std::move(settings), seed),
      loop_({session_, system_, extensions_.adScreen()}) {}

} // namespace platform
