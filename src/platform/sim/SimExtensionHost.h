#pragma once

#include "engine/ActivityLog.h"
#include "engine/ExtensionHost.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SystemServices.h"
#include "platform/sim/SimAdNetwork.h"
#include "platform/sim/SimAdScreen.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Stand-ins for the phone's native extensions: every call is reported as a `native` event (secrets
// hidden). The ad extensions are stand-in ad networks that answer and report as an SDK would, and
// show their adverts on the ad screen; any other extension answers null. Status events are
// delivered between ticks; one from outside (the automation's `native` command) is also seen by
// the network it names, as if the device had sent it. The rate prompt, the sharing extension and the
// analytics extension behave as their own classes say; the analytics one keeps its log in the data
// folder, when there is one.
class SimExtensionHost : public engine::ExtensionHost {
public:
    SimExtensionHost(engine::ActivityLog& activity, engine::Scheduler& scheduler,
                     engine::SystemServices& system, SimAdNetwork::Settings settings,
                     std::optional<std::filesystem::path> dataDir = std::nullopt);
    ~SimExtensionHost() override;

    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) override;
    // Delivers a status event, between ticks, to every open context of the extension.
    void status(const std::string& id, const std::string& code, const std::string& level);
    SimAdScreen& adScreen() { return screen_; }

private:
    class Context;
    void deliver(const std::string& id, const std::string& code, const std::string& level);

    engine::ActivityLog& activity_;
    engine::MainQueue& queue_;
    engine::SystemServices& system_;
    std::optional<std::filesystem::path> dataDir_;
    engine::Random random_;
    SimAdScreen screen_;
    std::map<std::string, std::unique_ptr<SimAdNetwork>> networks_;
    std::multimap<std::string, std::weak_ptr<Context>> open_;
};

} // namespace platform
