/*
 * Each press goes to the push key first, then to the light, with teller as its place, and runs the
 * success if the row is full. Run reset before a room's first press, as teller outlives the calls.
 */
#include "game/puzzles/WalkingLightControls.h"

#include "game/qLOMVIL.h"

void WalkingLightControls::home(qLOMVIL& c, const char* key, const WalkingLight& light, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    if (light.home(row, c.teller)) {
        succes(c);
    }
}

void WalkingLightControls::walk(qLOMVIL& c, const char* key, const WalkingLight& light,
                                WalkingLight::Step step, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    if (light.walk(row, c.teller, step)) {
        succes(c);
    }
}

void WalkingLightControls::reset(qLOMVIL& c) {
    c.teller = WalkingLight::NO_LIGHT;
    c.resetLitMarks();
}
