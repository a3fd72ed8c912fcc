/*
 * Steps letters through their colours and compares them with their targets, in steps the caller
 * keeps.
 */
#include "game/puzzles/ColourCycle.h"

const char* ColourCycle::press(int& step, const Order& order) {
    // A step outside 0 to 3 counts as 0, which keeps the index inside moves.
    const std::size_t from = step >= 0 && step <= 3 ? static_cast<std::size_t>(step) : 0;
    // From 3 the step returns to 1, and moves[3] is the label for that change.
    step = from == 3 ? 1 : static_cast<int>(from) + 1;
    return order.moves[from];
}

bool ColourCycle::allAtTarget(const std::array<int, 6>& steps, const Orders& orders) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != orders[i].target) {
            return false;
        }
    }
    return true;
}
