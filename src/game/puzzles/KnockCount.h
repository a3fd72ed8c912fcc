#pragma once

// Knocks counted in an unbroken run: the room opens on the knock that makes the run as long as it
// needs. A press that is not a knock breaks the run; the rising knocker counts a knock on only when
// it is higher on the screen than the one before, and starts a new run with any other.
class KnockCount {
public:
    // One more knock in the run; true when it completes the run.
    static bool knock(int& run, int needed);
    static void breakRun(int& run);
    // A knock at stage height y (smaller is higher) after one at lastY, which keeps whole units only, so
    // a knock less than a unit higher may not count as higher. True when it completes the run.
    static bool risingKnock(int& run, double& lastY, double y, int needed);
};
