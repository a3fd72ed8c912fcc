/*
 * Turns the command line into a set of options and supplies the usage text, the version and the
 * default data folder. parse walks the arguments once: plain flags are set directly, while options
 * with a value are looked up in a table of setters, some of which check their text with the small
 * parsers above it. The first bad argument stops the walk with a message in error, so a caller has
 * to look at error before relying on the options.
 */
#include "platform/common/RunOptions.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#ifndef TESSAMOR_VERSION
// Stands in when the build does not define a version.
#define TESSAMOR_VERSION "unreleased"
#endif

namespace platform {

namespace {
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must reach the end of the text, so "12x" is refused. from_chars skips no spaces
    // and takes no plus sign, and for an unsigned type no minus either; an empty or overflowing
    // text comes back as an error code.
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH", each side 1 to 16384 pixels.
bool parseSize(const std::string& text, std::optional<std::pair<int, int>>& size) {
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto [afterW, ecW] = std::from_chars(text.data(), end, w);
    // For "1280x720" afterW points at the "x". For "1280" it equals end, which must be tested
    // before it is read.
    if (ecW != std::errc() || afterW == end || *afterW != 'x') {
        return false;
    }
    auto [afterH, ecH] = std::from_chars(afterW + 1, end, h);
    // "1280x" fails here because no digits are left for the height, and "1280x720p" because afterH
    // stops before the end.
    if (ecH != std::errc() || afterH != end || w < 1 || h < 1 || w > 16384 || h > 16384) {
        return false;
    }
    // Set only once both sides have passed, so a refused text leaves the option as it was.
    size = std::pair{w, h};
    return true;
}

bool parseMs(const std::string& text, std::optional<double>& ms) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The type is signed so that "-5" parses and is then refused by the range test. Zero is
    // accepted, unlike in parseTimeout.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return false;
    }
    ms = static_cast<double>(value);
    return true;
}
} // namespace

// 1 ms to an hour: curl reads 0 as no limit at all.
bool RunOptions::parseTimeout(const std::string& text, std::optional<std::chrono::milliseconds>& timeout) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both ends are included: "1" and "3600000" pass, "0" and "3600001" do not.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 3'600'000) {
        return false;
    }
    timeout = std::chrono::milliseconds(value);
    return true;
}

// On an error the options read so far are returned with it. error is not cleared on success, so
// the caller should pass in an empty string.
RunOptions RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    using Setter = std::function<bool(RunOptions&, const std::string&)>;
    // Each setter stores its value and says whether it was acceptable. Those written with the
    // comma operator assign and then return true, so they take any text, even an empty one; a
    // wrong device name or a missing file is not noticed here.
    const std::map<std::string, Setter> valued = {
        {"--script", [](RunOptions& o, const std::string& v) { return o.script = v, true; }},
        {"--data-dir", [](RunOptions& o, const std::string& v) { return o.dataDir = v, true; }},
        {"--device", [](RunOptions& o, const std::string& v) { return o.device = v, true; }},
        {"--lang", [](RunOptions& o, const std::string& v) { return o.language = v, true; }},
        {"--seed", [](RunOptions& o, const std::string& v) { return parseSeed(v, o.seed); }},
        {"--settings", [](RunOptions& o, const std::string& v) { return o.settings = v, true; }},
        {"--manifest-url", [](RunOptions& o, const std::string& v) { return o.manifestUrl = v, true; }},
        {"--window-size", [](RunOptions& o, const std::string& v) { return parseSize(v, o.windowSize); }},
        {"--quit-after", [](RunOptions& o, const std::string& v) { return parseMs(v, o.quitAfterMs); }},
        {"--http-timeout",
         [](RunOptions& o, const std::string& v) { return RunOptions::parseTimeout(v, o.httpTimeout); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            // Flags take no value, and the walk goes on after them, --help and --version included,
            // so a later unknown option still ends in an error.
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            // Tested before the increment below, which would otherwise read past the last
            // argument.
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return options;
            }
            // Moves i onto the value, so the loop next sees the argument after it. The value is
            // taken whatever it looks like: in "--script --debug" the script is "--debug". When an
            // option is repeated, the later value replaces the earlier one.
            if (!it->second(options, args[++i])) {
                // arg still refers to the option's name, while args[i] is now its value.
                error = "bad value for " + arg + ": " + args[i];
                return options;
            }
        } else {
            error = "unknown option " + arg;
            return options;
        }
    }
    return options;
}

const char* RunOptions::usage() {
    // One literal joined from adjacent strings. It is not built from the table in parse, so an
    // option added, renamed or removed there has to be changed here as well, and so do the
    // defaults it quotes.
    return "usage: tessamor [OPTION]...\n"
           "Plays Tessamor in a window; --headless runs it on a virtual clock, driven by commands.\n"
           "\n"
           "  --window-size WxH    open the window W x H pixels large (default: 5:4, up to 1200 x 960)\n"
           "  --quit-after MS      close the window by itself after MS milliseconds\n"
           "  --data-dir DIR       keep the saved progress in DIR (default: $XDG_DATA_HOME/tessamor)\n"
           "  --verbose            print the trace log on standard error too (kept in DIR/tessamor.log)\n"
           "  --debug              for maintainers: the menu key shows and hides the debug monitor\n"
           "  --lang CODE          play in language CODE: en, zh-CN, zh-TW, ru, it, ... (default: locale)\n"
           "  --device NAME        act as device NAME: desktop (default), android, iphone, ipad or ios:TEXT\n"
           "  --seed N             start the game's one random source from N (default: 1)\n"
           "  --settings FILE      read the release settings from FILE instead of the shipped ones\n"
           "  --manifest-url URL   download the ad manifest from under URL instead of the settings' base\n"
           "  --http-timeout MS    give up each download after MS milliseconds (default: 30000)\n"
           "  --headless           no window and no sound: read automation commands (docs/automation.md)\n"
           "  --script FILE        with --headless, read the commands from FILE instead of standard input\n"
           "  -h, --help           print this help and exit\n"
           "  --version            print the release and exit\n";
}

const char* RunOptions::programVersion() {
    return TESSAMOR_VERSION;
}

// A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
std::filesystem::path RunOptions::defaultDataDir() {
    // An empty value is not an absolute path either, so it falls through to HOME like an unset
    // one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "tessamor";
    }
    // HOME needs only to be non-empty. For /home/user the result is
    // /home/user/.local/share/tessamor, the place the XDG rules give when their variable is unset.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tessamor";
    }
    // With neither variable usable the folder depends on where the program was started, so runs
    // from different folders do not share their progress.
    return std::filesystem::current_path() / "tessamor-data";
}

} // namespace platform
