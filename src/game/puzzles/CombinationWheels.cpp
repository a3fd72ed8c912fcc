/*
 * Turns wheels whose values the room keeps and compares them with a combination.
 */
#include "game/puzzles/CombinationWheels.h"

#include <cctype>

CombinationWheels::Combination CombinationWheels::spelling(std::string_view word) {
    Combination lock{LETTERS, {}};
    for (char letter : word) {
        // The cast keeps toupper defined for negative chars. Only A to Z give values a letter
        // wheel can reach.
        lock.reads.push_back(std::toupper(static_cast<unsigned char>(letter)) - 'A');
    }
    return lock;
}

bool CombinationWheels::turn(const Wheels& wheels, std::size_t wheel, const Combination& lock) {
    int& value = *wheels[wheel];
    // Wraps round: with 10 values, 9 goes to (9 + 1) % 10 = 0.
    value = (value + 1) % lock.values;
    // Reads one wheel per entry of reads, so wheels must be at least as long.
    for (std::size_t i = 0; i < lock.reads.size(); ++i) {
        if (*wheels[i] != lock.reads[i]) {
            return false;
        }
    }
    return true;
}
