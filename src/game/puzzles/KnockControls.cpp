/*
 * Joins the sound and picture of a knock to the counting in KnockCount, with the run kept in
 * telklik. The result goes back to the caller, which has to act on true itself.
 */
#include "game/puzzles/KnockControls.h"

#include "engine/Platform.h"
#include "engine/Stage.h"
#include "game/puzzles/KnockCount.h"
#include "game/qLOMVIL.h"

namespace {
void knockSounds(qLOMVIL& c, const char* knocker) {
    c.sound_knock.play();
    c.playSpelPart(knocker, 2);
}
} // namespace

bool KnockControls::knock(qLOMVIL& c, const char* knocker, int needed) {
    knockSounds(c, knocker);
    return KnockCount::knock(c.telklik, needed);
}

bool KnockControls::knockKey(qLOMVIL& c, const char* key, int needed) {
    c.pressKey(key);
    return KnockCount::knock(c.telklik, needed);
}

void KnockControls::breakRun(qLOMVIL& c, const char* key) {
    c.pressKey(key);
    KnockCount::breakRun(c.telklik);
}

bool KnockControls::risingKnock(qLOMVIL& c, const char* knocker, int needed) {
    knockSounds(c, knocker);
    // The height is the pointer's at the moment of the knock; the count compares it with oldy and
    // then overwrites oldy for the next knock.
    const double y = engine::Platform::current().stage->mouseY;
    return KnockCount::risingKnock(c.telklik, c.oldy, y, needed);
}
