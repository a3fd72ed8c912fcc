#include "engine/HashMix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::HashMix;

std::uint64_t keyOf(const std::vector<double>& values) {
    std::uint64_t key = 0;
    for (double v : values) {
        key = HashMix::fold(key, HashMix::of(v));
    }
    return key;
}

// A place and an opacity as the damage walk keys them: a move of a hair, a sign, a swap of two values
// or the smallest step of a double each make another key.
TEST(HashMix, KeysThatDifferInAnyValueDiffer) {
    const std::vector<double> place = {1, 0, 0, 1, 120.5, 48, 1};
    const std::uint64_t key = keyOf(place);
    for (std::size_t i = 0; i < place.size(); ++i) {
        for (double changed :
             {place[i] + 1e-9, -place[i] - 1, std::nextafter(place[i], 1e9), place[i] * 2 + 3}) {
            std::vector<double> other = place;
            other[i] = changed;
            EXPECT_NE(keyOf(other), key) << "value " << i << " set to " << changed;
        }
    }
    EXPECT_NE(keyOf({0, 1, 0, 1, 120.5, 48, 1}), key) << "two values swapped";
    EXPECT_NE(keyOf({1, 0, 0, 1, 120.5, 48}), key) << "one value fewer";
}

TEST(HashMix, MinusZeroCountsAsZero) {
    EXPECT_EQ(HashMix::of(-0.0), HashMix::of(0.0));
    EXPECT_NE(HashMix::of(std::numeric_limits<double>::denorm_min()), HashMix::of(0.0));
}

} // namespace
