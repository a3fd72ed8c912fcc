#include "support/CannedHttpServer.h"
#include "support/ChildProcess.h"
#include "support/PngBytes.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The window against servers that misbehave in every way a download can, each for the manifest, the
// promotion list and a logo. The game must take the documented outcome, and its loop must go on ticking
// all the while: the downloads run beside it, never in it.
//
// TESSAMOR_SERVERS_SOAK=1 (scripts/soak servers) gives each request the client's own time limit, runs
// on longer after the outcome and holds the worst gap between two ticks under two tick lengths. A CI run
// shares the machine with every other test, where a loaded scheduler alone can leave a gap of a few
// ticks; it cuts the time limit to a second and allows a gap up to LOOSE_GAP_MS, still well under that
// second, so a request made on the loop's own thread fails it all the same.
constexpr double LOOSE_GAP_MS = 400;
constexpr const char* CI_HTTP_TIMEOUT_MS = "1000";

bool soaking() {
    const char* value = std::getenv("TESSAMOR_SERVERS_SOAK");
    return value != nullptr && std::string(value) == "1";
}

enum class Target { Manifest, List, Logo };

constexpr const char* MANIFEST = R"({"interstitial_frequency": 3, "promotion_enable": true})";
constexpr const char* LIST =
    R"({"apps": [{"index": 1, "id": "com.tessamor.rooms", "name_en": "Rooms", "name_cn": "房间"}]})";
// The copy a player kept from an earlier start.
constexpr const char* KEPT_MANIFEST = R"({"interstitial_frequency": 7})";

struct HostileCase {
    std::string label;
    Target target;
    CannedReply reply;
    std::string outcome; // a part of the error line the game logs about it
};

void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.label;
}

// The served files before the target, then the target's hostile reply, which repeats for any request
// after it (a redirect loop's).
std::vector<CannedReply> repliesFor(const HostileCase& hostile) {
    std::vector<CannedReply> replies = {CannedReply::http(200, MANIFEST), CannedReply::http(200, LIST)};
    replies.resize(static_cast<std::size_t>(hostile.target));
    replies.push_back(hostile.reply);
    return replies;
}

// The path each target is asked for under: a part of it.
std::string pathPart(Target target) {
    switch (target) {
    case Target::Manifest:
        return ".manifest.json";
    case Target::List:
        return "/promotion/";
    default:
        return "/logo/com.tessamor.rooms/72.png";
    }
}

// The line that says a target arrived: what must not be logged once it fails.
std::string arrivedLine(Target target) {
    switch (target) {
    case Target::Manifest:
        return "updateAdManifest when load from server";
    case Target::List:
        return "logoUrl";
    default:
        return "load app logo 1 complete.";
    }
}

std::string manifestServed(Target target) {
    return target == Target::Manifest ? KEPT_MANIFEST : MANIFEST;
}

const std::string LOGO = pngBytes(72, 72, 0xffc08020u);

const std::string& bodyOf(Target target) {
    static const std::string manifest = MANIFEST, list = LIST;
    return target == Target::Manifest ? manifest : target == Target::List ? list : LOGO;
}

const std::string HTML = "<html><body>Sign in to the hotel network</body></html>";
const std::string HTML_TYPE = "Content-Type: text/html\r\n";
const std::string HUGE_PICTURE = pngHeaderClaiming(30000, 30000);
constexpr std::size_t HUNDRED_MIB = 100 * 1024 * 1024;

// A JSON object of a million small values that just fits under the client's cap of 4 MiB: parsed, it
// would hold the loop up for a fifth of a second even in a release build.
std::string valuesUpToTheCap() {
    std::string text = R"({"interstitial_frequency": 3, "promotion_enable": true, "pad": [0)";
    while (text.size() < 4 * 1024 * 1024 - 8) {
        text += ",0";
    }
    return text + "]}";
}

std::vector<HostileCase> hostileCases() {
    struct Behaviour {
        std::string label;
        CannedReply reply;
        std::string outcome;
    };
    // Only a body tells the targets apart; the same bad bytes fail each for its own reason.
    const auto servedAs = [](Target target, const std::string& manifestLine, const std::string& listLine,
                             const std::string& logoLine) {
        return target == Target::Manifest ? manifestLine : target == Target::List ? listLine : logoLine;
    };
    std::vector<HostileCase> cases;
    for (const auto& [name, target] : {std::pair{"Manifest", Target::Manifest},
                                       std::pair{"List", Target::List}, std::pair{"Logo", Target::Logo}}) {
        const std::vector<Behaviour> behaviours = {
            {"Refused", CannedReply::refuse(), "Failed to connect"},
            {"SilentBeforeTheHeaders", CannedReply::hold(), "timed out"},
            {"StalledMidBody", CannedReply::stallAfter(bodyOf(target), bodyOf(target).size() / 2),
             "timed out"},
            {"OneByteASecond", CannedReply::trickle(bodyOf(target)), "timed out"},
            {"EndlessChunkedBody", CannedReply::endlessChunks(), "body larger than 4194304 bytes"},
            {"HundredMiB", CannedReply::flood(HUNDRED_MIB), "body larger than 4194304 bytes"},
            {"ValuesUpToTheCap", CannedReply::http(200, valuesUpToTheCap()),
             servedAs(target, "over the bound of 65536", "over the bound of 65536", "not a PNG picture")},
            {"Truncated", CannedReply::cutOff(bodyOf(target), bodyOf(target).size() / 2), "bytes remaining"},
            {"RedirectLoop", CannedReply::redirectTo("/again"), "Maximum (5) redirects followed"},
            {"WrongContentType", CannedReply::http(200, HTML, HTML_TYPE),
             servedAs(target, "updateAdManifest", "updatePromoManifest error", "not a PNG picture")},
            {"HugePicture", CannedReply::http(200, HUGE_PICTURE, "Content-Type: image/png\r\n"),
             servedAs(target, "updateAdManifest", "updatePromoManifest error", "a picture of 30000 x 30000")},
        };
        for (const Behaviour& behaviour : behaviours) {
            cases.push_back(
                {std::string(name) + behaviour.label, target, behaviour.reply, behaviour.outcome});
        }
    }
    return cases;
}

struct TickGapReport {
    double worstMs = -1; // negative without a report
    double tickMs = 0;
    double endedMs = 0;
};

TickGapReport tickGapsOf(const std::string& errors) {
    std::smatch found;
    const std::regex report(
        "worst tick gap ([0-9]+) ms over [0-9]+ runs of the tick \\(([0-9]+) ms apart\\), ended ([0-9]+) ms");
    if (!std::regex_search(errors, found, report)) {
        return {};
    }
    return {std::stod(found[1]), std::stod(found[2]), std::stod(found[3])};
}

bool logsErrorLine(const std::string& errors, const std::string& text) {
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Error Log:") != std::string::npos && line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The window with a data folder of its own that holds a manifest copy kept from an earlier start.
class DesktopServers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled()) {
            GTEST_SKIP() << "Xvfb or ImageMagick's import is not installed";
        }
        std::filesystem::create_directories(data());
        std::ofstream(data() / "tessamor_nlp_so.json")
            << nlohmann::json{{"game_ad_manifest", KEPT_MANIFEST}}.dump();
    }

    std::filesystem::path data() const { return folder.path() / "data"; }

    // Runs the window against the server until the game's output shows the outcome, then on a while
    // longer; its output at the end.
    std::string runUntil(const CannedHttpServer& server,
                         const std::function<bool(const std::string&)>& outcome) {
        VirtualDisplay display(800, 600, folder.path());
        ChildProcess process(game(display, server.url("/public/project/")));
        const auto until = std::chrono::steady_clock::now() + (soaking() ? 90s : 30s);
        while (!outcome(process.errorOutput()) && process.running() &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_TRUE(outcome(process.errorOutput())) << "no outcome: " << process.errorOutput();
        std::ifstream maps("/proc/" + std::to_string(process.pid()) + "/maps");
        mappedAtTheOutcome = std::string(std::istreambuf_iterator<char>(maps), {});
        std::this_thread::sleep_for(soaking() ? 10s : 1s);
        EXPECT_EQ(process.stop(10s), 0) << process.errorOutput();
        return process.errorOutput();
    }

    std::string keptManifest() const {
        std::ifstream file(data() / "tessamor_nlp_so.json");
        const auto stored = nlohmann::json::parse(file, nullptr, false);
        return stored.is_object() && stored.contains("game_ad_manifest") ? stored["game_ad_manifest"].dump()
                                                                         : "nothing";
    }

    // Every address here is plain http, which the game asks without libcurl and its TLS libraries.
    void expectNoHttpLibraryLoaded() const {
        ASSERT_NE(mappedAtTheOutcome.find("tessamor"), std::string::npos) << "the game's maps were read";
        EXPECT_EQ(mappedAtTheOutcome.find("libcurl"), std::string::npos);
        EXPECT_EQ(mappedAtTheOutcome.find("libssl"), std::string::npos);
    }

    static void expectSteadyTicks(const std::string& errors, const std::string& label) {
        const TickGapReport gaps = tickGapsOf(errors);
        ASSERT_GE(gaps.worstMs, 0) << errors;
        const double bound = soaking() ? 2 * gaps.tickMs : LOOSE_GAP_MS;
        EXPECT_LT(gaps.worstMs, bound) << "the worst gap between two ticks";
        std::cout << "[ servers  ] " << label << ": worst tick gap " << gaps.worstMs << " ms (a tick "
                  << gaps.tickMs << " ms), ended " << gaps.endedMs << " ms into the run\n";
    }

    std::string mappedAtTheOutcome; // the game's /proc/PID/maps when the outcome showed

private:
    ChildProcess::Launch game(const VirtualDisplay& display, const std::string& base) const {
        std::vector<std::string> argv = {
            TESSAMOR_BINARY,  "--data-dir", data().string(), "--window-size", "600x480",
            "--manifest-url", base,         "--verbose"};
        if (!soaking()) {
            argv.insert(argv.end(), {"--http-timeout", CI_HTTP_TIMEOUT_MS});
        }
        return {argv,
                // No proxy: the servers are local, and a proxy would take plain http to libcurl.
                {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "TESSAMOR_REPORT_TICK_GAPS=1",
                 "http_proxy=", "HTTP_PROXY=", "all_proxy=", "ALL_PROXY="},
                folder.path() / "game.log",
                std::nullopt};
    }

    TempFolder folder;
};

// The largest logo the game takes, in noise that hardly compresses: its decode runs between ticks too.
std::string largestLogo() {
    std::minstd_rand noise(7);
    std::vector<std::uint32_t> pixels(512 * 512);
    for (auto& pixel : pixels) {
        pixel = 0xff000000u | (static_cast<std::uint32_t>(noise()) & 0xffffffu);
    }
    return pngBytes(512, 512, pixels);
}

// What the hostile rows are measured against: every file served as it should be.
TEST_F(DesktopServers, ServedFilesAreTakenAndTheStripGetsItsLogo) {
    for (const auto& [label, logo] :
         {std::pair{"Served", LOGO}, std::pair{"ServedLargestLogo", largestLogo()}}) {
        SCOPED_TRACE(label);
        CannedHttpServer server(
            {CannedReply::http(200, MANIFEST), CannedReply::http(200, LIST), CannedReply::http(200, logo)});
        const std::string errors = runUntil(server, [](const std::string& output) {
            return output.find(arrivedLine(Target::Logo)) != std::string::npos;
        });
        EXPECT_FALSE(logsErrorLine(errors, "")) << "no error at all: " << errors;
        EXPECT_EQ(keptManifest(), nlohmann::json(MANIFEST).dump());
        EXPECT_EQ(server.paths().size(), 3u);
        expectNoHttpLibraryLoaded();
        expectSteadyTicks(errors, label);
    }
}

class DesktopServersTest : public DesktopServers, public ::testing::WithParamInterface<HostileCase> {};

INSTANTIATE_TEST_SUITE_P(Servers, DesktopServersTest, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return info.param.label; });

TEST_P(DesktopServersTest, TheGameTakesTheDocumentedOutcomeAndKeepsTicking) {
    const HostileCase& hostile = GetParam();
    CannedHttpServer server(repliesFor(hostile));
    const std::string errors =
        runUntil(server, [&](const std::string& output) { return logsErrorLine(output, hostile.outcome); });

    EXPECT_EQ(errors.find(arrivedLine(hostile.target)), std::string::npos) << errors;
    EXPECT_EQ(keptManifest(), nlohmann::json(manifestServed(hostile.target)).dump())
        << "a failed manifest leaves the copy kept; a taken one replaces it";
    // The requests before the target's were served, and the target's was made (refused: tried).
    const auto paths = server.paths();
    const auto asked = static_cast<std::size_t>(hostile.target);
    if (hostile.reply.kind == CannedReply::Kind::Refuse) {
        EXPECT_EQ(paths.size(), asked);
    } else {
        ASSERT_GT(paths.size(), asked);
        EXPECT_NE(paths[asked].find(pathPart(hostile.target)), std::string::npos) << paths[asked];
    }
    expectNoHttpLibraryLoaded();
    expectSteadyTicks(errors, hostile.label);
}

} // namespace
