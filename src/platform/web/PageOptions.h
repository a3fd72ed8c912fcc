#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the page's address asks of a run, for testing: `?device=android&lang=ru&seed=7&manifest-url=URL
// &http-timeout=MS` does what the desktop's --device, --lang, --seed, --manifest-url and --http-timeout do. A
// player's address asks nothing, and the page plays as the desktop device in the browser's language.
struct PageOptions {
    std::string device = "desktop";
    std::optional<std::string> language;
    std::optional<std::string> manifestUrl;
    std::uint64_t seed = 1;
    std::optional<std::chrono::milliseconds> httpTimeout;

    // Reads the address's query (location.search, with or without its '?'). Values are
    // percent-decoded, '+' is a space. A name the page does not know, a bad seed or a broken
    // escape is not fatal: it is described in problems and the value is left at its default.
    static PageOptions parse(const std::string& query, std::vector<std::string>& problems);
};

} // namespace platform
