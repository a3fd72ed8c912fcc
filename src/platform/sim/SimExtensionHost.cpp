/*
 * Opens extension contexts by id and carries status events back to them. The constructor builds
 * one ad network per vocabulary, and contexts opened under the same id share that network. An
 * event from a network or from status() goes through deliver(), which posts it to the main queue
 * for each context still alive. The sharing, rating and analytics contexts are not entered in
 * open_, so no status event reaches them.
 */
#include "platform/sim/SimExtensionHost.h"

#include "platform/sim/SimAnalytics.h"
#include "platform/sim/SimRatePrompt.h"
#include "platform/sim/SimShare.h"

namespace platform {

// The context for ad networks and for unknown ids. A null network_ means an unknown id: its calls
// are recorded with their arguments as given and answered with null.
class SimExtensionHost::Context : public engine::ExtensionContext {
public:
    Context(std::string id, engine::ActivityLog& activity, SimAdNetwork* network)
        : id_(std::move(id)), activity_(activity), network_(network) {}

    nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) override {
        if (closed_) {
            return nullptr;
        }
        // With a network, the record holds what shown() makes of the arguments, not the arguments
        // themselves.
        activity_.record(
            "native",
            {id_, function, network_ ? nlohmann::ordered_json(network_->shown(function, args)) : args});
        return network_ ? network_->call(function, args) : nullptr;
    }
    void onStatus(StatusHandler handler) override { handler_ = std::move(handler); }
    void close() override { closed_ = true; }

    void deliver(const std::string& code, const std::string& level) {
        // Checked when the event runs, not when it is posted, so a context closed in between gets
        // nothing.
        if (!closed_ && handler_) {
            handler_(code, level);
        }
    }

private:
    std::string id_;
    engine::ActivityLog& activity_;
    SimAdNetwork* network_;
    StatusHandler handler_;
    bool closed_ = false;
};

SimExtensionHost::SimExtensionHost(engine::ActivityLog& activity, engine::Scheduler& scheduler,
                                   engine::SystemServices& system, SimAdNetwork::Settings settings,
                                   std::optional<std::filesystem::path> dataDir)
    : activity_(activity), queue_(scheduler.queue()), system_(system), dataDir_(std::move(dataDir)),
      random_(settings.seed), screen_(settings.screenWidth, settings.screenHeight) {
    for (auto& vocabulary : SimAdNetwork::vocabularies()) {
        // Copied out first, because the vocabulary is moved away below while its id is still
        // needed as the key and in the callback.
        const std::string id = vocabulary.id;
        networks_[id] = std::make_unique<SimAdNetwork>(
            std::move(vocabulary), settings, scheduler, random_, screen_,
            [this, id](const std::string& code, const std::string& level) { deliver(id, code, level); });
    }
}

SimExtensionHost::~SimExtensionHost() = default;

std::shared_ptr<engine::ExtensionContext> SimExtensionHost::open(const std::string& id) {
    if (id == SimShare::EXTENSION_ID) {
        return std::make_shared<SimShare>(activity_, system_);
    }
    if (id == SimRatePrompt::EXTENSION_ID) {
        return std::make_shared<SimRatePrompt>(activity_, system_);
    }
    if (SimAnalytics::serves(id)) {
        return std::make_shared<SimAnalytics>(id, activity_, dataDir_);
    }
    const auto network = networks_.find(id);
    // The context borrows the network by plain pointer, so it may be called only while this host
    // lives.
    auto context = std::make_shared<Context>(id, activity_,
                                             network == networks_.end() ? nullptr : network->second.get());
    // Held weakly, so this entry does not keep a context alive; several may be open under one id.
    open_.emplace(id, context);
    return context;
}

void SimExtensionHost::status(const std::string& id, const std::string& code, const std::string& level) {
    if (const auto network = networks_.find(id); network != networks_.end()) {
        // The network gets the code before the contexts' deliveries are queued, and without the
        // level.
        network->second->injected(code);
    }
    deliver(id, code, level);
}

void SimExtensionHost::deliver(const std::string& id, const std::string& code, const std::string& level) {
    auto [first, last] = open_.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (auto context = it->second.lock()) {
            // The task holds the context and its own copies of the texts, since the references may
            // be gone by the time it runs.
            queue_.post([context, code, level] { context->deliver(code, level); });
        }
    }
}

} // namespace platform
