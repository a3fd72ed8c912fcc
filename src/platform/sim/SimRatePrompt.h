#pragma once

#include "engine/ActivityLog.h"
#include "engine/ExtensionHost.h"
#include "engine/SystemServices.h"

#include <memory>

namespace platform {

// The stand-in for the phone's native rate prompt. It never offers itself after a launch; asked to
// show, it opens an alert with its rate, remind and cancel buttons, and "rate" there counts as this
// version rated for the rest of the run. Every operation is reported as a `rate` event.
class SimRatePrompt : public engine::ExtensionContext {
public:
    // The id the app opens it by.
    static constexpr const char* EXTENSION_ID = "com.rw.ane.rate";

    SimRatePrompt(engine::ActivityLog& activity, engine::SystemServices& system)
        : activity_(activity), system_(system) {}

    nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) override;
    void onStatus(StatusHandler) override {}
    void close() override { closed_ = true; }

private:
    void show(const nlohmann::ordered_json& args);

    engine::ActivityLog& activity_;
    engine::SystemServices& system_;
    // Shared with the alert's answer, which may come after the prompt is gone.
    std::shared_ptr<bool> rated_ = std::make_shared<bool>(false);
    bool closed_ = false;
};

} // namespace platform
