#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The writes the store writer makes, one a step, and so the value each key holds after any step. Step 0
// is the stores' first state, written before a writer runs. A value is made from the step that wrote
// it, so two writes of a key never leave the same value and a checker can tell the old from the new.
class StoreWriteSequence {
public:
    struct Key {
        std::string store;
        std::string key;
        bool operator==(const Key&) const = default;
    };

    // Every store and key the steps write, in the game's own stores: the saved level, the statistics
    // flags and counters, the manifest copy and a large value next to it.
    static const std::vector<Key>& keys();
    // The stores those keys live in.
    static std::vector<std::string> stores();
    // The key that step (1 and later) writes.
    static const Key& keyAt(std::uint64_t step);
    // What the key holds once every step up to and including this one is written.
    static nlohmann::json valueAfter(const Key& key, std::uint64_t step);

    // Large enough that its writes take a while, so kills land inside them.
    static constexpr std::size_t LARGE_VALUE_BYTES = 256 * 1024;
    // The store the game keeps its statistics and its manifest copy in.
    static constexpr const char* SHARED_STORE = "tessamor_nlp_so";
};
