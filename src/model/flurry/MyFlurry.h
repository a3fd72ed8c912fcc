#pragma once

#include "model/flurry/FlurryExtension.h"
#include "model/flurry/Iflurry.h"

#include <memory>

// The analytics layer's single instance: it picks the platform's implementation once, on the first
// initialize(), and passes every operation to it. Before that the operations do nothing.
class MyFlurry : public Iflurry {
public:
    static MyFlurry& getInstance();

    // The iOS implementation when the registry says iOS, else the Android one; made and initialized
    // once. Later calls do nothing.
    void initialize();
    void dispose();
    // Forgets the implementation, as a freshly loaded app has none.
    void restoreDefaults() { implementation_.reset(); }
    const FlurryExtension* implementation() const { return implementation_.get(); }

    bool isSupported() override;
    void setAppVersion(const std::string& version) override;
    std::string flurryAgentVersion() override;
    int sessionContinueSeconds() override;
    void setSessionContinueSeconds(int seconds) override;
    bool secureTransportEnabled() override;
    void setSecureTransportEnabled(bool enabled) override;
    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) override;
    void logError(const std::string& errorId, const std::string& message) override;
    void startTimedEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) override;
    void endTimedEvent(const std::string& name, const nlohmann::ordered_json& params = nullptr) override;
    void setUserId(const std::string& userId) override;
    void setUserAge(int age) override;
    void setUserGender(const std::string& gender) override;
    void setLocation(double latitude, double longitude, double horizontalAccuracy,
                     double verticalAccuracy) override;
    bool eventLoggingEnabled() override;
    void setEventLoggingEnabled(bool enabled) override;

private:
    MyFlurry() = default;

    std::unique_ptr<FlurryExtension> implementation_;
};
