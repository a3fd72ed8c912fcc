#include "game/puzzles/KnockControls.h"

#include "game/puzzles/KnockCount.h"
#include "game/qLOMVIL.h"

bool KnockControls::knock(qLOMVIL& c, const char* knocker, int needed) {
    c.sound_knock.play();
    c.playSpelPart(knocker, 2);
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
