#pragma once

#include "engine/ExtensionHost.h"

#include <string>
#include <vector>

// A device without native extensions; remembers which ones were asked for.
class NoExtensionHost : public engine::ExtensionHost {
public:
    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) override;

    std::vector<std::string> asked;
};
