#pragma once

// A lamp that flips between lit and dark after phases of random length.
class BlinkingLamp {
public:
    // The length of a phase less one, from a draw in [0, 1): 60, 90 or 120 ticks, each as likely.
    static int phaseLength(double draw);
    // One tick of the phase: the count goes up until it reaches the phase's length; the tick after
    // that ends the phase (the count starts again from 0) and the lamp flips. True on that tick.
    static bool tick(int& count, int length);
};
