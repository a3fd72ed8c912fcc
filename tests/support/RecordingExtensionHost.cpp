/*
 * Stands in for native extensions by logging calls and replaying set answers. Each opened context
 * writes into the host's shared call list and looks up its answers there, while the host keeps
 * every context so that it can deliver status events and count closed ones. Contexts refer back to
 * the host, so it must outlive any use of them.
 */
#include "RecordingExtensionHost.h"

class RecordingExtensionHost::Context : public engine::ExtensionContext {
public:
    Context(std::string id, RecordingExtensionHost& host) : id_(std::move(id)), host_(host) {}

    // A closed context gives null and leaves no trace in the log. The ordered JSON keeps argument
    // keys in the order given, so the logged line is predictable.
    nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) override {
        if (closed_) {
            return nullptr;
        }
        host_.calls_.emplace_back(id_, function + " " + args.dump());
        const auto found = host_.answers_.find({id_, function});
        return found == host_.answers_.end() ? nlohmann::json(nullptr) : found->second;
    }
    void onStatus(StatusHandler handler) override { handler_ = std::move(handler); }
    void close() override { closed_ = true; }

    void deliver(const std::string& code, const std::string& level) {
        if (!closed_ && handler_) {
            handler_(code, level);
        }
    }
    bool closed() const { return closed_; }

private:
    std::string id_;
    RecordingExtensionHost& host_;
    StatusHandler handler_;
    bool closed_ = false;
};

std::shared_ptr<engine::ExtensionContext> RecordingExtensionHost::open(const std::string& id) {
    if (missing_.count(id) > 0) {
        return nullptr;
    }
    // The host shares ownership, so a context still counts in opened() after the caller lets it
    // go.
    auto context = std::make_shared<Context>(id, *this);
    contexts_.emplace_back(id, context);
    return context;
}

void RecordingExtensionHost::answer(const std::string& id, const std::string& function,
                                    nlohmann::json value) {
    answers_[{id, function}] = std::move(value);
}

void RecordingExtensionHost::status(const std::string& id, const std::string& code,
                                    const std::string& level) {
    // Works on a copy, as a handler may open another context and so grow contexts_ during the
    // loop; that new context does not get this event.
    const auto contexts = contexts_;
    for (const auto& [owner, context] : contexts) {
        if (owner == id) {
            context->deliver(code, level);
        }
    }
}

std::vector<std::string> RecordingExtensionHost::take() {
    std::vector<std::string> lines;
    for (const auto& [id, call] : calls_) {
        lines.push_back(id + " " + call);
    }
    calls_.clear();
    return lines;
}

// Calls of other extensions stay in the log in their old order.
std::vector<std::string> RecordingExtensionHost::takeOf(const std::string& id) {
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> others;
    for (auto& entry : calls_) {
        if (entry.first == id) {
            lines.push_back(entry.second);
        } else {
            others.push_back(std::move(entry));
        }
    }
    calls_ = std::move(others);
    return lines;
}

int RecordingExtensionHost::closed() const {
    int count = 0;
    for (const auto& entry : contexts_) {
        count += entry.second->closed() ? 1 : 0;
    }
    return count;
}
