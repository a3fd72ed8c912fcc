/*
 * Opens the sharing extension on the first share and passes the text to it by function name, until
 * dispose lets it go.
 */
#include "model/share/MyShare.h"

#include "engine/Platform.h"
#include "utils/Log.h"

MyShare& MyShare::getInstance() {
    static MyShare instance;
    return instance;
}

void MyShare::dispose() {
    if (context_) {
        context_->close();
    }
    context_.reset();
    opened_ = false;
}

void MyShare::shareText(const std::string& subject, const std::string& text, const std::string& title) {
    if (engine::ExtensionContext* share = extension()) {
        share->call("shareText", {subject, text, title});
    } else {
        Log::error("MyShare: no sharing extension on this device");
    }
}

engine::ExtensionContext* MyShare::extension() {
    if (!opened_) {
        // Set before the result is known, so a failed open is not tried again until dispose clears
        // the flag.
        opened_ = true;
        context_ = engine::Platform::current().extensions.open(EXTENSION_ID);
    }
    return context_.get();
}
