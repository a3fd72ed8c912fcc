#pragma once

#include "soundsynth/Wave.h"

namespace soundsynth {

// The game's sound effects, each built from its physical story; levels and fades are left to the
// caller.
class Effects {
public:
    static constexpr int kCanPitches = 4;

    static Wave click();
    static Wave switchClick();
    static Wave birdChirp();
    static Wave doorCreakAndThud();
    static Wave successChime();
    static Wave paperRustle();
    static Wave woodKnock();
    // pitch runs from 1 (largest can, lowest) to kCanPitches.
    static Wave tinCan(int pitch);
};

} // namespace soundsynth
