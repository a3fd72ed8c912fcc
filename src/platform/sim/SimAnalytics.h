#pragma once

#include "engine/ActivityLog.h"
#include "engine/ExtensionHost.h"
#include "platform/common/RotatingLogFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The stand-in for the phone's analytics extension, one per platform id. Every call is reported as an
// `analytics` event, the session's key never. What the service would receive goes to its log as one
// JSON line each, with the time in UTC: a session's start (with the platform, app version, continue
// seconds and event-logging switch) and end, and each event, timed event and error logged inside a
// session while event logging is on. A session needs a key, as the service does: without one it is
// refused, and so are the events that follow. Personal facts (user id, age, gender, location) are taken
// and kept nowhere. A closed extension does nothing.
class SimAnalytics : public engine::ExtensionContext {
public:
    // The ids the app opens it by.
    static constexpr const char* ANDROID_ID = "com.rw.ane.flurry.android";
    static constexpr const char* IOS_ID = "com.rw.ane.flurry.ios";
    static constexpr const char* LOG_FILE_NAME = "analytics.log";
    static constexpr const char* AGENT_VERSION = "stand-in 1.0";

    static bool serves(const std::string& id) { return id == ANDROID_ID || id == IOS_ID; }

    // Without a data folder nothing is written; the events are reported all the same.
    SimAnalytics(const std::string& id, engine::ActivityLog& activity,
                 const std::optional<std::filesystem::path>& dataDir);

    nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) override;
    void onStatus(StatusHandler) override {}
    void close() override { closed_ = true; }

private:
    void report(const std::string& function, const nlohmann::ordered_json& args);
    nlohmann::json take(const std::string& function, const nlohmann::ordered_json& args);
    void startSession(const std::string& key);
    void endSession();
    // An event, timed event or error, when a session is on and event logging too.
    void logInSession(nlohmann::ordered_json line);
    void write(nlohmann::ordered_json line);

    std::string platform_;
    engine::ActivityLog& activity_;
    std::unique_ptr<RotatingLogFile> log_;
    bool closed_ = false;
    bool inSession_ = false;
    std::string appVersion_;
    int continueSeconds_ = 10;
    bool eventLogging_ = true;
    bool secureTransport_ = false;
};

} // namespace platform
