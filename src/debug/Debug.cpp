/*
 * Builds each trace line once and sends it to whichever outputs are switched on, and hands errors
 * to a replaceable handler. All state is static, so a setting changed in one place holds for later
 * calls throughout the program. The collected log links the two paths: write() appends to it, and
 * error() posts and empties it.
 */
#include "debug/Debug.h"

#include "engine/Clip.h"
#include "engine/DebugOutput.h"
#include "engine/Platform.h"
#include "utils/UriComponent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

std::optional<std::vector<std::string>> Debug::channels;
std::shared_ptr<engine::Clip> Debug::debugTextField;
std::optional<std::string> Debug::logUrl;
bool Debug::DEBUG;
bool Debug::LOCAL;
std::string Debug::log;
bool Debug::enabledLog;
bool Debug::enabledBrowserConsole;
bool Debug::showTime;
Debug::ErrorHandler Debug::errorHandler;

namespace {
void throwWhenSaid(const std::string& message) {
    if (!message.empty()) {
        throw std::runtime_error(message);
    }
}

// The local time of day, each part without leading zeros: "[9:5:30:42]".
std::string timeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the parts belong together;
    // 1700000000042 ms since the epoch leaves 42.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "[%d:%d:%d:%d]", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return text;
}

// Must stay below the member definitions: statics in one file are initialised in the order they
// are defined, and restoreDefaults() assigns to them.
[[maybe_unused]] const bool defaultsInPlace = (Debug::restoreDefaults(), true);
} // namespace

void Debug::restoreDefaults() {
    channels.reset();
    debugTextField.reset();
    logUrl.reset();
    DEBUG = false;
    LOCAL = false;
    log.clear();
    enabledLog = false;
    enabledBrowserConsole = false;
    showTime = false;
    errorHandler = throwWhenSaid;
}

bool Debug::isNetWork() {
    return isBrower();
}

bool Debug::isBrower() {
    return engine::Platform::installed() && engine::Platform::current().inPage;
}

std::string Debug::header(const std::string& channel) {
    return (showTime ? timeOfDay() : std::string()) + (channel.empty() ? std::string() : "[" + channel + "]");
}

// An unset list lets any channel through, while a set but empty one stops all named channels. With
// channels {"net"}, "net" and the empty channel pass and "ui" does not.
bool Debug::passes(const std::string& channel) {
    return !channels || channel.empty() ||
           std::find(channels->begin(), channels->end(), channel) != channels->end();
}

// Channel "net" with the values "1" and "2" gives "[net]1,2". The channel list guards only the
// last output below.
void Debug::write(const std::string& channel, const std::vector<std::string>& values) {
    std::string line = header(channel);
    for (std::size_t i = 0; i < values.size(); ++i) {
        line += (i == 0 ? "" : ",") + values[i];
    }
    if (enabledLog) {
        log += line + "\n";
    }
    if (debugTextField) {
        debugTextField->text += line + "\n";
    }
    if (enabledBrowserConsole && isBrower()) {
        engine::DebugOutput::trace(line);
    }
    if (DEBUG && passes(channel)) {
        engine::DebugOutput::trace(line);
    }
}

void Debug::error(const std::string& message) {
    if (DEBUG && enabledBrowserConsole && isBrower()) {
        engine::DebugOutput::write(message);
    }
    // A handler that throws, as the default does for a non-empty message, leaves here, and the log
    // is then neither posted nor emptied.
    if (errorHandler) {
        errorHandler(message);
    }
    if (logUrl && engine::Platform::installed()) {
        engine::Platform::current().http.post(*logUrl, "log=" + UriComponent::encode(log), {});
        log.clear();
    }
}

void Debug::restriction(const nlohmann::json& value, const std::vector<Util::Type>& types) {
    // Null passes whatever the list says, so callers need not test for it first.
    if (value.is_null() || Util::isIn(value, types)) {
        return;
    }
    std::string message = "类型必须限定为[";
    for (std::size_t i = 0; i < types.size(); ++i) {
        message += i == 0 ? "" : ",";
        message += Util::nameOf(types[i]);
    }
    message += "]中的一个";
    error(message);
}
