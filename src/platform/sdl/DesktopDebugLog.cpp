/*
 * Stands in for both of engine::DebugOutput's sinks during its lifetime, then hands back the ones
 * it displaced.
 */
#include "platform/sdl/DesktopDebugLog.h"

#include <ctime>
#include <utility>

namespace platform {

namespace {

// The local time, to the second, and a blank: runs follow each other in one file.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    // The text takes 20 characters and a terminator, well within 32. If the time can't be had, the
    // line is logged without one.
    if (localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof text, "%F %T ", &local) == 0) {
        return "";
    }
    return text;
}

} // namespace

// file_ is declared before the sinks, so it exists before a redirected line can arrive.
DesktopDebugLog::DesktopDebugLog(const std::filesystem::path& dataDir, bool verbose, std::ostream& terminal)
    : terminal_(terminal), verbose_(verbose), file_(dataDir / FILE_NAME, terminal),
      previous_(engine::DebugOutput::redirect([this](const std::string& line) { error(line); })),
      previousTraces_(engine::DebugOutput::redirectTraces([this](const std::string& line) { trace(line); })) {
}

DesktopDebugLog::~DesktopDebugLog() {
    // The sinks capture this, so they are replaced before file_ is destroyed.
    engine::DebugOutput::redirectTraces(std::move(previousTraces_));
    engine::DebugOutput::redirect(std::move(previous_));
}

void DesktopDebugLog::error(const std::string& line) {
    terminal_ << line << '\n';
    file_.write(timestamp() + line);
}

void DesktopDebugLog::trace(const std::string& line) {
    if (verbose_) {
        terminal_ << line << '\n';
    }
    file_.write(timestamp() + line);
}

} // namespace platform
