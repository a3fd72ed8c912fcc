#pragma once

#include "model/flurry/Iflurry.h"
#include "native/Ane.h"

#include <memory>
#include <string>

namespace engine {
class ExtensionContext;
}

// The analytics extension of one platform, wrapped: opened by initialize(), closed by dispose(), and
// each operation passed one to one to the extension's function of the same name (a setter as "set"
// and the name). Without the extension on the device, or after dispose, the operations do nothing and
// the questions answer false, 0 or "".
class FlurryExtension : public Ane, public Iflurry {
public:
    void initialize() override;
    void dispose() override;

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

protected:
    explicit FlurryExtension(std::string extensionId) : extensionId_(std::move(extensionId)) {}

private:
    nlohmann::json call(const char* function, nlohmann::ordered_json args = nlohmann::ordered_json::array());
    template <typename Value> Value answer(const char* function, Value otherwise);

    std::string extensionId_;
    std::shared_ptr<engine::ExtensionContext> context_;
};
