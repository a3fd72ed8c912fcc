/*
 * Holds the link to one native extension, from opening in the constructor to close().
 */
#include "native/NativeAdExtension.h"

#include "engine/Platform.h"

// Members are initialised in declaration order, so open reads extensionId_ after the move has
// filled it.
NativeAdExtension::NativeAdExtension(std::string extensionId, std::string tag)
    : extensionId_(std::move(extensionId)), tag_(std::move(tag)),
      context_(engine::Platform::current().extensions.open(extensionId_)) {
    if (!context_) {
        log("extension missing", extensionId_);
        return;
    }
    context_->onStatus([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

NativeAdExtension::~NativeAdExtension() {
    close();
}

nlohmann::json NativeAdExtension::call(const char* function, nlohmann::json args) {
    return context_ ? context_->call(function, args) : nullptr;
}

bool NativeAdExtension::answersTrue(const char* function) {
    const nlohmann::json answer = call(function, nlohmann::json::array());
    // The type is checked first because get<bool> throws on other types, including the null of a
    // closed extension.
    return answer.is_boolean() && answer.get<bool>();
}

void NativeAdExtension::close() {
    if (!context_) {
        return;
    }
    // The handler captures this, so it is removed before the context closes.
    context_->onStatus(nullptr);
    context_->close();
    context_.reset();
}
