#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

// Folds values into a running hash, cheaply enough for walks that key every object each tick. Each
// step changes the hash whenever the value folded in changes, so keys that differ in one value never
// meet.
class HashMix {
public:
    // A double's bits spread over the word; -0 and 0 count alike, as they draw alike.
    static std::uint64_t of(double value) {
        std::uint64_t bits = 0;
        if (value != 0) {
            std::memcpy(&bits, &value, sizeof bits);
        }
        bits *= GOLDEN;
        return bits ^ (bits >> 29);
    }
    // A turn, an exclusive or and a multiplication by an odd number each undo: a change of the hash
    // or of the value always changes the result.
    static std::uint64_t fold(std::uint64_t hash, std::uint64_t value) {
        return (std::rotl(hash, 5) ^ value) * GOLDEN;
    }

private:
    static constexpr std::uint64_t GOLDEN = 0x9e3779b97f4a7c15ULL;
};

} // namespace engine
