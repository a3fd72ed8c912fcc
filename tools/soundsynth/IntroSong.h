#pragma once

#include "soundsynth/Wave.h"

namespace soundsynth {

// Calm title music: twelve bars of I-vi-IV-V in F major at 80 beats a minute, with a soft pad, a
// walking bass, a harp arpeggio and a bell melody. Every note is mixed round the loop, so tails of
// the last bar ring on into the first and the loop has no seam.
class IntroSong {
public:
    static Wave render();
    static double seconds();

private:
    static void addPads(Wave& song);
    static void addBass(Wave& song);
    static void addArpeggio(Wave& song);
    static void addMelody(Wave& song);
};

} // namespace soundsynth
