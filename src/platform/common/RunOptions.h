#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The command line shared by the window and the headless run.
struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::string device = "desktop";
    std::optional<std::string> language;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> settings;
    std::optional<std::string> manifestUrl;
    // The desktop window's size in pixels, and a run that ends by itself (for measuring).
    std::optional<std::pair<int, int>> windowSize;
    std::optional<double> quitAfterMs;
    // A time limit for each HTTP request other than the client's own (tests give hostile servers less).
    std::optional<std::chrono::milliseconds> httpTimeout;
    // The window's trace lines also go to standard error, not only to its log file.
    bool verbose = false;
    // A maintainer's run: the menu key shows the debug monitor, and so does an iOS device after the splash.
    bool debug = false;
    bool help = false;
    bool version = false;

    // Parses argv without the program name; an error message on a bad option.
    static RunOptions parse(const std::vector<std::string>& args, std::string& error);
    // A download's time limit in milliseconds, 1 to an hour; false for anything else.
    static bool parseTimeout(const std::string& text, std::optional<std::chrono::milliseconds>& timeout);
    static const char* usage();
    // The release, as the build names it ("1.0.0").
    static const char* programVersion();
    // The user's data folder for the game: $XDG_DATA_HOME/tessamor or ~/.local/share/tessamor.
    static std::filesystem::path defaultDataDir();
};

} // namespace platform
