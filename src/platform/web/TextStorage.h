#pragma once

#include <optional>
#include <string>

namespace platform {

// Text under text keys, as the browser's localStorage keeps it. Every call reports the storage's own
// words when it fails: a storage the page may not use (blocked, private browsing) fails every call,
// a full one fails the writes.
class TextStorage {
public:
    struct Outcome {
        bool done = true;
        std::string error; // why not, when not done
    };
    struct Text {
        Outcome outcome;
        std::optional<std::string> text; // nothing under the key
    };

    virtual ~TextStorage() = default;
    // Whether the page may use the storage at all.
    virtual Outcome usable() = 0;
    virtual Text read(const std::string& key) = 0;
    virtual Outcome write(const std::string& key, const std::string& text) = 0;
    // Moves the text under from to the key to, as it is; the text stays under from when it fails.
    virtual Outcome move(const std::string& from, const std::string& to) = 0;
};

} // namespace platform
