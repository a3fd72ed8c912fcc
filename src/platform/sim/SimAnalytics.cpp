/*
 * Answers analytics calls by name and keeps the session they describe. call() leads a call down a
 * fixed path: a closed object stops it, report() records it, wellFormed() checks its arguments
 * against the table, and take() reads or changes a setting or hands on to the session methods.
 * Events and errors pass logInSession(), which asks for a session and the event-logging switch,
 * while a session's start and end go straight to write(). Order matters: an app version set after
 * startSession misses that session's start line.
 */
#include "platform/sim/SimAnalytics.h"

#include "engine/DebugOutput.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <map>
#include <vector>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

enum class Arg { Text, Whole, Truth, Number, Params };

// The extension's functions and the arguments each takes.
const std::map<std::string, std::vector<Arg>>& signatures() {
    // Built on the first call and shared from then on. A function missing here is refused before
    // take() sees it, so a new one needs a row here as well as a branch there.
    static const std::map<std::string, std::vector<Arg>> table = {
        {"isSupported", {}},
        {"flurryAgentVersion", {}},
        {"sessionContinueSeconds", {}},
        {"secureTransportEnabled", {}},
        {"eventLoggingEnabled", {}},
        {"setAppVersion", {Arg::Text}},
        {"setSessionContinueSeconds", {Arg::Whole}},
        {"setSecureTransportEnabled", {Arg::Truth}},
        {"setEventLoggingEnabled", {Arg::Truth}},
        {"startSession", {Arg::Text}},
        {"endSession", {}},
        {"logEvent", {Arg::Text, Arg::Params}},
        {"logError", {Arg::Text, Arg::Text}},
        {"startTimedEvent", {Arg::Text, Arg::Params}},
        {"endTimedEvent", {Arg::Text, Arg::Params}},
        {"setUserId", {Arg::Text}},
        {"setUserAge", {Arg::Whole}},
        {"setUserGender", {Arg::Text}},
        {"setLocation", {Arg::Number, Arg::Number, Arg::Number, Arg::Number}},
    };
    return table;
}

bool fits(const Json& value, Arg kind) {
    switch (kind) {
    case Arg::Text:
        return value.is_string();
    case Arg::Whole:
        // A number with a fraction part in its type fails here: 30 passes, 30.0 does not.
        return value.is_number_integer();
    case Arg::Truth:
        return value.is_boolean();
    case Arg::Number:
        // Takes whole numbers too, so a coordinate may come as 51 or 51.5.
        return value.is_number();
    case Arg::Params:
        // Null stands for an event without parameters; the argument itself must still be present.
        return value.is_null() || value.is_object();
    }
    return false;
}

bool wellFormed(const std::string& function, const Json& args) {
    const auto found = signatures().find(function);
    // The tests run in this order because the row can be read only once it is found. The count
    // must match exactly: logEvent with a name alone is refused, with a name and null it passes.
    if (found == signatures().end() || !args.is_array() || args.size() != found->second.size()) {
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!fits(args[i], found->second[i])) {
            return false;
        }
    }
    return true;
}

void logError(const std::string& text) {
    engine::DebugOutput::write("Error Log:\tanalytics extension: " + text + " ");
}

// The moment in UTC to the millisecond, as "2024-05-01T09:30:00.250Z".
std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps the part of the second: 1714555800250 ms gives 250, and the padding
    // below turns 7 into ".007Z".
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    char text[40];
    // A failed conversion gives an empty time, and the line is still written with it.
    if (gmtime_r(&seconds, &utc) == nullptr || std::strftime(text, sizeof text, "%FT%T", &utc) == 0) {
        return "";
    }
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(ms));
    return std::string(text) + millis;
}

} // namespace

SimAnalytics::SimAnalytics(const std::string& id, engine::ActivityLog& activity,
                           const std::optional<std::filesystem::path>& dataDir)
    : platform_(id == IOS_ID ? "ios" : "android"), activity_(activity) {
    // Without a folder log_ stays null, which write() takes as the sign to do nothing.
    if (dataDir) {
        log_ = std::make_unique<RotatingLogFile>(*dataDir / LOG_FILE_NAME, std::cerr);
    }
}

nlohmann::json SimAnalytics::call(const std::string& function, const nlohmann::ordered_json& args) {
    if (closed_) {
        return nullptr;
    }
    // Recorded before the check, so a malformed call shows up in the activity log as well as in
    // the error output.
    report(function, args);
    if (!wellFormed(function, args)) {
        logError("bad call " + function);
        return nullptr;
    }
    return take(function, args);
}

// The key is the session's secret: it never leaves the stand-in.
void SimAnalytics::report(const std::string& function, const nlohmann::ordered_json& args) {
    if (function == "startSession" || (args.is_array() && args.empty())) {
        activity_.record("analytics", {function});
    } else {
        activity_.record("analytics", {function, args});
    }
}

// Relies on wellFormed() having passed: the arguments are indexed and converted here without
// another look at their number or kind.
nlohmann::json SimAnalytics::take(const std::string& function, const nlohmann::ordered_json& args) {
    if (function == "isSupported") {
        return true;
    }
    if (function == "flurryAgentVersion") {
        return AGENT_VERSION;
    }
    if (function == "sessionContinueSeconds") {
        return continueSeconds_;
    }
    if (function == "secureTransportEnabled") {
        return secureTransport_;
    }
    if (function == "eventLoggingEnabled") {
        return eventLogging_;
    }
    if (function == "setAppVersion") {
        appVersion_ = args[0].get<std::string>();
    } else if (function == "setSessionContinueSeconds") {
        continueSeconds_ = args[0].get<int>();
    } else if (function == "setSecureTransportEnabled") {
        secureTransport_ = args[0].get<bool>();
    } else if (function == "setEventLoggingEnabled") {
        eventLogging_ = args[0].get<bool>();
    } else if (function == "startSession") {
        startSession(args[0].get<std::string>());
    } else if (function == "endSession") {
        endSession();
    } else if (function == "logEvent") {
        logInSession({{"event", args[0]}, {"params", args[1]}});
    } else if (function == "startTimedEvent" || function == "endTimedEvent") {
        // Both halves of a timed event have the same shape and differ in this word alone; no
        // duration is worked out here.
        const char* phase = function == "startTimedEvent" ? "start" : "end";
        logInSession({{"event", args[0]}, {"params", args[1]}, {"timed", phase}});
    } else if (function == "logError") {
        logInSession({{"error", args[0]}, {"message", args[1]}});
    }
    // Setters and log calls end here, and so do the accepted functions without a branch above,
    // such as setUserId.
    return nullptr;
}

// A second start while a session is on continues it, as the service does.
void SimAnalytics::startSession(const std::string& key) {
    // Tested before the running session, so an empty key is reported even then, and that session
    // stays on.
    if (key.empty()) {
        logError("no API key: the session is not started");
        return;
    }
    if (inSession_) {
        return;
    }
    inSession_ = true;
    // A snapshot of the settings at the start; later changes to them add no line of their own.
    write({{"session", "start"},
           {"platform", platform_},
           {"appVersion", appVersion_},
           {"continueSeconds", continueSeconds_},
           {"eventLogging", eventLogging_}});
}

void SimAnalytics::endSession() {
    // Ending twice, or without a start, does nothing and is no error.
    if (inSession_) {
        inSession_ = false;
        write({{"session", "end"}});
    }
}

void SimAnalytics::logInSession(nlohmann::ordered_json line) {
    // Comes before the switch: outside a session a line is reported as dropped even with event
    // logging off, while inside one the switch discards it silently.
    if (!inSession_) {
        logError("no session: " + line.dump() + " is dropped");
        return;
    }
    if (eventLogging_) {
        write(std::move(line));
    }
}

void SimAnalytics::write(nlohmann::ordered_json line) {
    if (!log_) {
        return;
    }
    nlohmann::ordered_json stamped = {{"time", utcNow()}};
    // The keys keep their insertion order, so the time comes first and the caller's fields follow
    // in theirs.
    stamped.update(line);
    // The indent of -1 keeps the JSON on one line, and the replace handler swaps invalid UTF-8 for
    // a replacement character where the default would throw.
    log_->write(stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace platform
