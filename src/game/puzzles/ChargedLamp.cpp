/*
 * Turns ticks of holding into as many ticks of light, in counts the caller keeps.
 */
#include "game/puzzles/ChargedLamp.h"

bool ChargedLamp::tick(bool held, int& charge, int& lightLeft) {
    if (held) {
        ++charge;
    } else {
        // Charge is above 0 only on the first tick after a hold; later idle ticks must not
        // overwrite the light.
        if (charge > 0) {
            lightLeft = charge;
        }
        charge = 0;
    }
    if (lightLeft <= 0) {
        return false;
    }
    --lightLeft;
    return true;
}
