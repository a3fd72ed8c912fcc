#pragma once

#include "engine/DebugOutput.h"
#include "platform/common/RotatingLogFile.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace platform {

// Where the window's debug output goes while this lives: every line, with its time, into the log
// file in the data folder; error lines also to the terminal, and trace lines there too only when
// verbose. A player who starts the game from a terminal sees what went wrong and nothing else.
class DesktopDebugLog {
public:
    static constexpr const char* FILE_NAME = "tessamor.log";

    DesktopDebugLog(const std::filesystem::path& dataDir, bool verbose, std::ostream& terminal);
    ~DesktopDebugLog();
    DesktopDebugLog(const DesktopDebugLog&) = delete;
    DesktopDebugLog& operator=(const DesktopDebugLog&) = delete;

private:
    void error(const std::string& line);
    void trace(const std::string& line);

    std::ostream& terminal_;
    bool verbose_;
    RotatingLogFile file_;
    engine::DebugOutput::Sink previous_;
    engine::DebugOutput::Sink previousTraces_;
};

} // namespace platform
