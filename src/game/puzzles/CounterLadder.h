#pragma once

#include <cstddef>
#include <optional>

// A count that lights the letters one by one as it climbs, E at 100 up to the second E at 310, the
// top; anything that breaks the count sends it back to 0 and puts every letter out.
class CounterLadder {
public:
    static constexpr int TOP = 310;

    // One step up: the letter (0 for E .. 5 for the second E) that lights on this step, if any.
    static std::optional<std::size_t> climb(int& count);
};
