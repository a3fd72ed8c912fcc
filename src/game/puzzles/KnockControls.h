#pragma once

class qLOMVIL;

// The controller's side of the knocker rooms: each knock sounds, swings the knocker and is counted in
// telklik.
class KnockControls {
public:
    // A knock on the knocker: true when it is the needed-th of the run; the room then ends itself.
    static bool knock(qLOMVIL& c, const char* knocker, int needed);
    // A knock where the pointer is, counted only when higher than the last knock, kept in oldy: true
    // when it is the needed-th rising knock in a row.
    static bool risingKnock(qLOMVIL& c, const char* knocker, int needed);
};
