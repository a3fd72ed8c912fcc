#pragma once

#include "engine/ActivityLog.h"
#include "engine/ExtensionHost.h"
#include "engine/MainQueue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Stand-ins for the phone's native extensions: every call is reported and answers null; status
// events come from outside (the automation's `native` command, the desktop's overlays).
class SimExtensionHost : public engine::ExtensionHost {
public:
    SimExtensionHost(engine::ActivityLog& activity, engine::MainQueue& queue)
        : activity_(activity), queue_(queue) {}

    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) override;
    // Delivers a status event, between ticks, to every open context of the extension.
    void status(const std::string& id, const std::string& code, const std::string& level);

private:
    class Context;
    engine::ActivityLog& activity_;
    engine::MainQueue& queue_;
    std::multimap<std::string, std::weak_ptr<Context>> open_;
};

} // namespace platform
