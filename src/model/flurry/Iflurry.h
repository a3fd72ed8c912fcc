/*
 * Sets the contract shared by FlurryExtension, which carries the operations out on a device
 * extension, and MyFlurry, which forwards them to the implementation it holds. Both can therefore
 * be called in the same way.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The operations of the analytics extension, as a platform implementation offers them. Event
// parameters are a keyed record, or null for none.
class Iflurry {
public:
    virtual ~Iflurry() = default;

    virtual bool isSupported() = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual std::string flurryAgentVersion() = 0;
    virtual int sessionContinueSeconds() = 0;
    virtual void setSessionContinueSeconds(int seconds) = 0;
    virtual bool secureTransportEnabled() = 0;
    virtual void setSecureTransportEnabled(bool enabled) = 0;
    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    // C++ takes a default argument from the static type of the call, not from the override that
    // runs. The overrides repeat the nullptr so that leaving params out means the same through
    // each type; a changed default has to change in all of them.
    virtual void logEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) = 0;
    virtual void logError(const std::string& errorId, const std::string& message) = 0;
    virtual void startTimedEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) = 0;
    virtual void endTimedEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setUserAge(int age) = 0;
    virtual void setUserGender(const std::string& gender) = 0;
    virtual void setLocation(double latitude, double longitude, double horizontalAccuracy,
                             double verticalAccuracy) = 0;
    virtual bool eventLoggingEnabled() = 0;
    virtual void setEventLoggingEnabled(bool enabled) = 0;
};
