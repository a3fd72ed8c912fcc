/*
 * Forwards each analytics operation to the one platform implementation that initialize() creates.
 * Until then implementation_ is null, and the operations are dropped or answered with false, 0 or
 * an empty string. Since FlurryExtension gives the same answers when its context is not open,
 * callers need not tell the two cases apart.
 */
#include "model/flurry/MyFlurry.h"

#include "model/LibConsts.h"
#include "model/flurry/MyFlurryForAndroid.h"
#include "model/flurry/MyFlurryForIos.h"

MyFlurry& MyFlurry::getInstance() {
    // Built on the first call and kept until the program ends, so every caller shares the same
    // implementation_.
    static MyFlurry instance;
    return instance;
}

void MyFlurry::initialize() {
    // dispose() leaves implementation_ set, so after it this check still returns early; a new
    // choice is made only after restoreDefaults().
    if (implementation_) {
        return;
    }
    if (LibConsts::isIOS) {
        implementation_ = std::make_unique<MyFlurryForIos>();
    } else {
        implementation_ = std::make_unique<MyFlurryForAndroid>();
    }
    // Opening the extension may fail, yet the implementation is kept: its operations then do
    // nothing.
    implementation_->initialize();
}

void MyFlurry::dispose() {
    if (implementation_) {
        // Only the extension's context is closed here. The object stays, and later operations
        // still reach it and get its neutral answers.
        implementation_->dispose();
    }
}

bool MyFlurry::isSupported() {
    // The null check comes first and short-circuits, so having no implementation reads as not
    // supported.
    return implementation_ && implementation_->isSupported();
}

void MyFlurry::setAppVersion(const std::string& version) {
    if (implementation_) {
        implementation_->setAppVersion(version);
    }
}

std::string MyFlurry::flurryAgentVersion() {
    return implementation_ ? implementation_->flurryAgentVersion() : std::string();
}

int MyFlurry::sessionContinueSeconds() {
    return implementation_ ? implementation_->sessionContinueSeconds() : 0;
}

void MyFlurry::setSessionContinueSeconds(int seconds) {
    if (implementation_) {
        implementation_->setSessionContinueSeconds(seconds);
    }
}

bool MyFlurry::secureTransportEnabled() {
    return implementation_ && implementation_->secureTransportEnabled();
}

void MyFlurry::setSecureTransportEnabled(bool enabled) {
    if (implementation_) {
        implementation_->setSecureTransportEnabled(enabled);
    }
}

void MyFlurry::startSession(const std::string& apiKey) {
    // A session start that comes before initialize() is dropped, not queued for later.
    if (implementation_) {
        implementation_->startSession(apiKey);
    }
}

void MyFlurry::endSession() {
    if (implementation_) {
        implementation_->endSession();
    }
}

void MyFlurry::logEvent(const std::string& name, const nlohmann::ordered_json& params) {
    // Null params are passed on unchanged; the implementation still sends them as the second
    // argument.
    if (implementation_) {
        implementation_->logEvent(name, params);
    }
}

void MyFlurry::logError(const std::string& errorId, const std::string& message) {
    if (implementation_) {
        implementation_->logError(errorId, message);
    }
}

void MyFlurry::startTimedEvent(const std::string& name, const nlohmann::ordered_json& params) {
    if (implementation_) {
        implementation_->startTimedEvent(name, params);
    }
}

void MyFlurry::endTimedEvent(const std::string& name, const nlohmann::ordered_json& params) {
    if (implementation_) {
        implementation_->endTimedEvent(name, params);
    }
}

void MyFlurry::setUserId(const std::string& userId) {
    if (implementation_) {
        implementation_->setUserId(userId);
    }
}

void MyFlurry::setUserAge(int age) {
    if (implementation_) {
        implementation_->setUserAge(age);
    }
}

void MyFlurry::setUserGender(const std::string& gender) {
    if (implementation_) {
        implementation_->setUserGender(gender);
    }
}

void MyFlurry::setLocation(double latitude, double longitude, double horizontalAccuracy,
                           double verticalAccuracy) {
    if (implementation_) {
        implementation_->setLocation(latitude, longitude, horizontalAccuracy, verticalAccuracy);
    }
}

bool MyFlurry::eventLoggingEnabled() {
    return implementation_ && implementation_->eventLoggingEnabled();
}

void MyFlurry::setEventLoggingEnabled(bool enabled) {
    if (implementation_) {
        implementation_->setEventLoggingEnabled(enabled);
    }
}
