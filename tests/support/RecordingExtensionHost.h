#pragma once

#include "engine/ExtensionHost.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Native extensions that only listen: every call is kept as one line "ID FUNCTION ARGS" (the
// arguments as JSON), the answers are what the test set, and status events are delivered at once.
class RecordingExtensionHost : public engine::ExtensionHost {
public:
    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) override;

    // What the extension answers to the function from now on (null until set).
    void answer(const std::string& id, const std::string& function, nlohmann::json value);
    // The extension is not on the device: opening it gives nothing.
    void remove(const std::string& id) { missing_.insert(id); }
    // A status event of the extension, delivered to each of its open contexts before returning.
    void status(const std::string& id, const std::string& code, const std::string& level = "");

    // The calls since the last take, oldest first.
    std::vector<std::string> take();
    // Only the calls of one extension, as "FUNCTION ARGS".
    std::vector<std::string> takeOf(const std::string& id);
    // How many contexts were opened and how many of them are closed.
    int opened() const { return static_cast<int>(contexts_.size()); }
    int closed() const;

private:
    class Context;
    std::vector<std::pair<std::string, std::string>> calls_;
    std::map<std::pair<std::string, std::string>, nlohmann::json> answers_;
    std::set<std::string> missing_;
    std::vector<std::pair<std::string, std::shared_ptr<Context>>> contexts_;
};
