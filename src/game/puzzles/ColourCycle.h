#pragma once

#include <array>
#include <cstddef>

// Letters that step through their colours, each in its own order: a letter's step is 0 at the
// start, then goes 1, 2, 3, 1, 2, 3, ... (never back to 0), and each step shows one colour.
class ColourCycle {
public:
    // A letter's order: the label that plays on a press from step 0, 1, 2 and 3 (named by the colour
    // left and the colour reached), and the step whose colour is the target.
    struct Order {
        std::array<const char*, 4> moves;
        int target;
    };
    using Orders = std::array<Order, 6>;

    // Moves the step on by one; the label of that move.
    static const char* press(int& step, const Order& order);
    // Every letter shows its target colour.
    static bool allAtTarget(const std::array<int, 6>& steps, const Orders& orders);
};
