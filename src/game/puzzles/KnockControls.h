#pragma once

class qLOMVIL;

// The controller's side of the knock rooms: each knock sounds, swings the knocker (or presses the key
// that knocks) and is counted in telklik.
class KnockControls {
public:
    // A knock on the knocker: true when it is the needed-th of the run; the room then ends itself.
    static bool knock(qLOMVIL& c, const char* knocker, int needed);
    // A knock on the push key that counts: its click and press; true when it is the needed-th of the run.
    static bool knockKey(qLOMVIL& c, const char* key, int needed);
    // A press on any other key: its click and press, and the run starts again.
    static void breakRun(qLOMVIL& c, const char* key);
    // A knock where the pointer is, counted only when higher than the last knock, kept in oldy: true
    // when it is the needed-th rising knock in a row.
    static bool risingKnock(qLOMVIL& c, const char* knocker, int needed);
};
