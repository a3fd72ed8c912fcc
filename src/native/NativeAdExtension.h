#pragma once

#include "engine/ExtensionHost.h"
#include "events/EventDispatcher.h"
#include "utils/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// One native ad extension as the app sees it: opened once by its id, called by function name with
// plain arguments, heard through its status events (a code and a level text), closed on dispose.
// An extension that did not open stays closed: every call is refused and no event arrives.
class NativeAdExtension : public EventDispatcher {
public:
    NativeAdExtension(const NativeAdExtension&) = delete;
    NativeAdExtension& operator=(const NativeAdExtension&) = delete;
    virtual ~NativeAdExtension();

    bool isOpen() const { return context_ != nullptr; }

protected:
    NativeAdExtension(std::string extensionId, std::string tag);

    // Null when the extension is closed.
    nlohmann::json call(const char* function, nlohmann::json args);
    // Whether the extension answers true to a question without arguments.
    bool answersTrue(const char* function);
    // Stops listening and closes the extension for good.
    void close();
    virtual void onStatus(const std::string& code, const std::string& level) = 0;

    template <typename... Values> void log(const Values&... values) const { Log::tagged(tag_, values...); }
    const std::string& tag() const { return tag_; }

    // An extension's single instance lives while anyone holds it; its dispose() forgets it at once.
    template <typename Extension>
    static std::shared_ptr<Extension> instanceOf(std::weak_ptr<Extension>& held) {
        auto instance = held.lock();
        if (!instance) {
            instance = std::shared_ptr<Extension>(new Extension());
            held = instance;
        }
        return instance;
    }

private:
    std::string extensionId_;
    std::string tag_;
    std::shared_ptr<engine::ExtensionContext> context_;
};
