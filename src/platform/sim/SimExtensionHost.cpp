#include "platform/sim/SimExtensionHost.h"

namespace platform {

class SimExtensionHost::Context : public engine::ExtensionContext {
public:
    Context(std::string id, engine::ActivityLog& activity) : id_(std::move(id)), activity_(activity) {}

    nlohmann::json call(const std::string& function, const nlohmann::json& args) override {
        if (!closed_) {
            activity_.record("native", {id_, function, args});
        }
        return nullptr;
    }
    void onStatus(StatusHandler handler) override { handler_ = std::move(handler); }
    void close() override { closed_ = true; }

    void deliver(const std::string& code, const std::string& level) {
        if (!closed_ && handler_) {
            handler_(code, level);
        }
    }

private:
    std::string id_;
    engine::ActivityLog& activity_;
    StatusHandler handler_;
    bool closed_ = false;
};

std::shared_ptr<engine::ExtensionContext> SimExtensionHost::open(const std::string& id) {
    auto context = std::make_shared<Context>(id, activity_);
    open_.emplace(id, context);
    return context;
}

void SimExtensionHost::status(const std::string& id, const std::string& code, const std::string& level) {
    auto [first, last] = open_.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (auto context = it->second.lock()) {
            queue_.post([context, code, level] { context->deliver(code, level); });
        }
    }
}

} // namespace platform
