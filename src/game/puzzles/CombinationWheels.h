#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Wheels that turn one way only, each through its values 0 to K - 1 and round to 0 again; the lock
// opens when every wheel reads its part of the combination. Number wheels have the values 0 to 9,
// letter wheels A to Z (0 is A).
class CombinationWheels {
public:
    static constexpr int DIGITS = 10;
    static constexpr int LETTERS = 26;

    struct Combination {
        int values;
        std::vector<int> reads; // one value per wheel, left to right
    };
    // The wheels' values as the room keeps them, left to right, one per wheel of the combination.
    using Wheels = std::vector<int*>;

    // The combination that spells a word on letter wheels: "ESCAPE" reads 4, 18, 2, 0, 15, 4.
    static Combination spelling(std::string_view word);
    // Turns one wheel a step on; true when all the wheels now read the combination.
    static bool turn(const Wheels& wheels, std::size_t wheel, const Combination& lock);
};
