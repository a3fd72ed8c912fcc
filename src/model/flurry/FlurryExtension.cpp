/*
 * Turns typed analytics calls into calls by name on a device extension, with the arguments packed
 * into a JSON array. Setters and events go straight through call(), while questions go through
 * answer(), which checks the type of the reply and falls back to a neutral value. Both depend on
 * context_, which initialize() opens and dispose() releases; while it is null, call() returns a
 * null JSON value.
 */
#include "model/flurry/FlurryExtension.h"

#include "engine/Platform.h"
#include "utils/Log.h"

void FlurryExtension::initialize() {
    // A repeated initialize() keeps the context that is already open.
    if (!context_) {
        context_ = engine::Platform::current().extensions.open(extensionId_);
    }
    // A failed open is logged and not fatal: context_ stays null and a later initialize() tries
    // again.
    if (!context_) {
        Log::error("analytics: no extension", extensionId_, "on this device");
    }
    Ane::initialize();
}

void FlurryExtension::dispose() {
    if (context_) {
        // close() comes before the release, because dropping this shared pointer does not end the
        // context while another owner holds it. The reset then makes a second dispose() skip this
        // block.
        context_->close();
        context_.reset();
    }
    Ane::dispose();
}

nlohmann::json FlurryExtension::call(const char* function, nlohmann::ordered_json args) {
    return context_ ? context_->call(function, args) : nlohmann::json();
}

// The extension's answer when it is of the expected type.
template <typename Value> Value FlurryExtension::answer(const char* function, Value otherwise) {
    // The type must match exactly and nothing is converted: for an int, a reply of 30 is taken,
    // while "30" or 30.0 gives the fallback. The null from a closed context fails each of these
    // checks too.
    const nlohmann::json value = call(function);
    if constexpr (std::is_same_v<Value, bool>) {
        return value.is_boolean() ? value.get<bool>() : otherwise;
    } else if constexpr (std::is_same_v<Value, int>) {
        return value.is_number_integer() ? value.get<int>() : otherwise;
    } else {
        return value.is_string() ? value.get<std::string>() : otherwise;
    }
}

bool FlurryExtension::isSupported() {
    return answer("isSupported", false);
}

void FlurryExtension::setAppVersion(const std::string& version) {
    // The braces build a one-element array, so even a single argument reaches the extension as a
    // list.
    call("setAppVersion", {version});
}

std::string FlurryExtension::flurryAgentVersion() {
    return answer("flurryAgentVersion", std::string());
}

int FlurryExtension::sessionContinueSeconds() {
    return answer("sessionContinueSeconds", 0);
}

void FlurryExtension::setSessionContinueSeconds(int seconds) {
    call("setSessionContinueSeconds", {seconds});
}

bool FlurryExtension::secureTransportEnabled() {
    return answer("secureTransportEnabled", false);
}

void FlurryExtension::setSecureTransportEnabled(bool enabled) {
    call("setSecureTransportEnabled", {enabled});
}

void FlurryExtension::startSession(const std::string& apiKey) {
    call("startSession", {apiKey});
}

void FlurryExtension::endSession() {
    call("endSession");
}

void FlurryExtension::logEvent(const std::string& name, const nlohmann::ordered_json& params) {
    // The name is a string, not a key and value pair, so nlohmann keeps this as a two-element
    // array. Null params still fill the second place.
    call("logEvent", {name, params});
}

void FlurryExtension::logError(const std::string& errorId, const std::string& message) {
    call("logError", {errorId, message});
}

void FlurryExtension::startTimedEvent(const std::string& name, const nlohmann::ordered_json& params) {
    call("startTimedEvent", {name, params});
}

void FlurryExtension::endTimedEvent(const std::string& name, const nlohmann::ordered_json& params) {
    call("endTimedEvent", {name, params});
}

void FlurryExtension::setUserId(const std::string& userId) {
    call("setUserId", {userId});
}

void FlurryExtension::setUserAge(int age) {
    call("setUserAge", {age});
}

void FlurryExtension::setUserGender(const std::string& gender) {
    call("setUserGender", {gender});
}

void FlurryExtension::setLocation(double latitude, double longitude, double horizontalAccuracy,
                                  double verticalAccuracy) {
    call("setLocation", {latitude, longitude, horizontalAccuracy, verticalAccuracy});
}

bool FlurryExtension::eventLoggingEnabled() {
    return answer("eventLoggingEnabled", false);
}

void FlurryExtension::setEventLoggingEnabled(bool enabled) {
    call("setEventLoggingEnabled", {enabled});
}
