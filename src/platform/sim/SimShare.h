#pragma once

#include "engine/ActivityLog.h"
#include "engine/ExtensionHost.h"
#include "engine/SystemServices.h"

namespace platform {

// The stand-in for the phone's sharing and toast extension. A desktop has no share sheet, so a shared
// text goes to the clipboard and a short toast says so; a toast shows as asked. Every share is
// reported; a closed extension does nothing.
class SimShare : public engine::ExtensionContext {
public:
    // The id the app opens it by.
    static constexpr const char* EXTENSION_ID = "com.rw.ane.share";
    static constexpr const char* COPIED = "Copied to the clipboard";

    SimShare(engine::ActivityLog& activity, engine::SystemServices& system)
        : activity_(activity), system_(system) {}

    nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) override;
    void onStatus(StatusHandler) override {}
    void close() override { closed_ = true; }

private:
    void shareText(const nlohmann::ordered_json& args);

    engine::ActivityLog& activity_;
    engine::SystemServices& system_;
    bool closed_ = false;
};

} // namespace platform
