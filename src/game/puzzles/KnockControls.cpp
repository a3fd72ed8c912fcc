#include "game/puzzles/KnockControls.h"

#include "game/puzzles/KnockCount.h"
#include "game/qLOMVIL.h"

bool KnockControls::knock(qLOMVIL& c, const char* knocker, int needed) {
    c.sound_knock.play();
    c.playSpelPart(knocker, 2);
    return KnockCount::knock(c.telklik, needed);
}
