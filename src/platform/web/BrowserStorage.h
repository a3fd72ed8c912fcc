#pragma once

#include "platform/web/TextStorage.h"

namespace platform {

// The page's window.localStorage. Browsers throw where it cannot be used (storage blocked for the
// site, some private modes) and on a write past the site's quota; each throw is reported as the
// browser words it.
class BrowserStorage : public TextStorage {
public:
    Outcome usable() override;
    Text read(const std::string& key) override;
    Outcome write(const std::string& key, const std::string& text) override;
    Outcome move(const std::string& from, const std::string& to) override;
};

} // namespace platform
