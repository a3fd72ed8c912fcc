#pragma once

// A lamp charged by holding a button: each tick the button is held adds a tick of charge, and on the
// first tick after the release the charge becomes the light left, replacing whatever light was still
// left. A hold made while the lamp burns leaves the light running down until its own release.
class ChargedLamp {
public:
    // One tick, with the button held or not: true while the lamp is lit on this tick.
    static bool tick(bool held, int& charge, int& lightLeft);
};
