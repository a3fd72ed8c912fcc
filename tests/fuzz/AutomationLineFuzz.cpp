// libFuzzer target: any lines given to the automation run against a live headless game, from its
// start, each answered with its own lines ending in one "ok" or "error: MESSAGE"; never a crash, a
// hang or undefined behaviour. Lines that would leave the harness are not run: `screenshot` writes
// wherever its line says, and a `wait` or `tick` beyond a minute of play only costs time.
#include "engine/DebugOutput.h"
#include "engine/MemoryStoreBackend.h"
#include "platform/cairo/PngPictureDecoder.h"
#include "platform/common/DeviceProfile.h"
#include "platform/common/GameSession.h"
#include "platform/headless/AutomationShell.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/headless/RecordingSoundSystem.h"
#include "platform/sim/SimExtensionHost.h"

#include "support/OfflineHttpClient.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double MOST_WAIT_MS = 60'000;
constexpr double MOST_TICKS = 3'600;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool numberAbove(const std::string& text, double bound) {
    double value = 0;
    const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && stop == text.data() + text.size() && value > bound;
}

bool worthRunning(const std::string& line) {
    const auto args = words(line);
    if (args.empty()) {
        return true;
    }
    if (args[0] == "screenshot") {
        return false;
    }
    const bool waits = args[0] == "wait" || args[0] == "netwait";
    return !(args.size() > 1 && ((waits && numberAbove(args[1], MOST_WAIT_MS)) ||
                                 (args[0] == "tick" && numberAbove(args[1], MOST_TICKS))));
}

// Blank lines and comments answer nothing.
bool answersNothing(const std::string& line) {
    const auto args = words(line);
    return args.empty() || args[0][0] == '#';
}

// The last line of a command's answer is its outcome.
void checkAnswer(const std::string& line, const std::string& answer) {
    if (answersNothing(line)) {
        require(answer.empty());
        return;
    }
    require(!answer.empty() && answer.back() == '\n');
    const auto start = answer.rfind('\n', answer.size() - 2);
    const std::string last = answer.substr(start == std::string::npos ? 0 : start + 1);
    require(last == "ok\n" || last.starts_with("error: "));
}

// The headless game as the runner makes it, with stores in memory and no network.
struct HeadlessGame {
    HeadlessGame() { session.start(); }

    engine::Scheduler scheduler;
    platform::RecordingActivityLog activity;
    platform::RecordingSoundSystem sound{activity};
    platform::HeadlessSystem system{activity, scheduler.queue()};
    engine::DeviceFacts device = platform::DeviceProfile::make("android", 600, 480).value();
    platform::SimExtensionHost extensions{activity, scheduler, system,
                                          platform::SimAdNetwork::Settings::from({}, device, 1)};
    OfflineHttpClient http{scheduler.queue()};
    platform::PngPictureDecoder pictures;
    platform::GameSession session{scheduler,
                                  std::make_unique<engine::MemoryStoreBackend>(),
                                  {sound, http, pictures, extensions, system, activity},
                                  device,
                                  nlohmann::json::object(),
                                  1};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::DebugOutput::redirect([](const std::string&) {}), true);
    (void)quiet;
    HeadlessGame game;
    std::ostringstream out;
    platform::AutomationShell shell({game.session, game.system, game.activity, game.extensions}, out);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    bool running = true;
    for (std::string line; running && std::getline(lines, line);) {
        if (!worthRunning(line)) {
            continue;
        }
        out.str("");
        running = shell.execute(line);
        checkAnswer(line, out.str());
    }
    return 0;
}
