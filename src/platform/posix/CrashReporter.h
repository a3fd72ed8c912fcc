#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// While this lives, a fatal signal (a bad memory access, an abort, an illegal instruction, an
// arithmetic fault) leaves a short report in the data folder: the signal, the release, the game's
// state and level as last noted, and a backtrace; one line on standard error says where it is. The
// signal then takes the course it had before (a core dump, a sanitizer's own report).
//
// Once the signal has come, only async-signal-safe calls are made: the report's path and the release
// are copied beforehand, numbers are written by hand, and the backtrace goes straight to the file
// (backtrace_symbols_fd), its library loaded at start. The handler runs on a stack of its own, so a
// stack overflow is reported too.
class CrashReporter {
public:
    // The handler writes NEW_REPORT; the next start moves it to REPORT and says so.
    static constexpr const char* NEW_REPORT = "crash-new.txt";
    static constexpr const char* REPORT = "crash.txt";

    // One at a time: the signal handlers are the process's.
    CrashReporter(const std::filesystem::path& dataDir, const char* version);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // What a report would say the game is doing; cheap enough for every tick.
    static void noteGame(int state, int level);
    // A report that a crash left and no start has told of, moved to REPORT: where it is now.
    static std::optional<std::filesystem::path> takeNewReport(const std::filesystem::path& dataDir);
};

} // namespace platform
