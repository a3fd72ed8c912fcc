#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// An open native extension. Arguments keep their keys in the order written, as the extension's own
// records do.
class ExtensionContext {
public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~ExtensionContext() = default;
    virtual nlohmann::json call(const std::string& function, const nlohmann::ordered_json& args) = 0;
    // Status events arrive later, between ticks.
    virtual void onStatus(StatusHandler handler) = 0;
    virtual void close() = 0;
};

class ExtensionHost {
public:
    virtual ~ExtensionHost() = default;
    // Null when the device has no such extension.
    virtual std::shared_ptr<ExtensionContext> open(const std::string& id) = 0;
};

} // namespace engine
