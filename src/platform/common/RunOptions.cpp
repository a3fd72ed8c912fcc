#include "platform/common/RunOptions.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace platform {

namespace {
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

RunOptions RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    using Setter = std::function<bool(RunOptions&, const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--script", [](RunOptions& o, const std::string& v) { return o.script = v, true; }},
        {"--data-dir", [](RunOptions& o, const std::string& v) { return o.dataDir = v, true; }},
        {"--device", [](RunOptions& o, const std::string& v) { return o.device = v, true; }},
        {"--lang", [](RunOptions& o, const std::string& v) { return o.language = v, true; }},
        {"--seed", [](RunOptions& o, const std::string& v) { return parseSeed(v, o.seed); }},
        {"--settings", [](RunOptions& o, const std::string& v) { return o.settings = v, true; }},
        {"--manifest-url", [](RunOptions& o, const std::string& v) { return o.manifestUrl = v, true; }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return options;
            }
            if (!it->second(options, args[++i])) {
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
    return "usage: tessamor [--headless [--script FILE]] [--data-dir DIR] [--device desktop|android|iphone|ipad|ios:TEXT]\n"
           "                [--lang CODE] [--seed N] [--settings FILE] [--manifest-url URL]\n";
}

std::filesystem::path RunOptions::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tessamor";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tessamor";
    }
    return std::filesystem::current_path() / "tessamor-data";
}

} // namespace platform
