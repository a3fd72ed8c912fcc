/*
 * Binds ColourCycle to six step fields of the controller: a press moves one field on, plays the
 * label of that move, then tests all six.
 */
#include "game/puzzles/ColourCycleControls.h"

#include "game/qLOMVIL.h"

namespace {
// Position is the only link between a field, its letter and its entry in Orders, so the order here
// must match both.
std::array<int*, 6> steps(qLOMVIL& c) {
    return {&c.kl_e, &c.kl_s, &c.kl_c, &c.kl_a, &c.kl_p, &c.kl_e2};
}
} // namespace

void ColourCycleControls::press(qLOMVIL& c, std::size_t letter, const ColourCycle::Orders& orders,
                                Room::Action succes) {
    c.sound_klikklak.play();
    const std::array<int*, 6> fields = steps(c);
    const char* move = ColourCycle::press(*fields[letter], orders[letter]);
    c.letterRow().play(letter, move);
    // Copied after the press, so that the test sees the step just made.
    std::array<int, 6> now{};
    for (std::size_t i = 0; i < now.size(); ++i) {
        now[i] = *fields[i];
    }
    if (ColourCycle::allAtTarget(now, orders)) {
        succes(c);
    }
}

void ColourCycleControls::reset(qLOMVIL& c) {
    for (int* step : steps(c)) {
        *step = 0;
    }
}
