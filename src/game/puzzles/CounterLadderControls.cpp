/*
 * Drives the count in teller: a rung lights its letter, the top ends the room, and a fall clears
 * both count and letters.
 */
#include "game/puzzles/CounterLadderControls.h"

#include "game/puzzles/CounterLadder.h"
#include "game/qLOMVIL.h"

void CounterLadderControls::climb(qLOMVIL& c, bool& done, Room::Action succes) {
    const std::optional<std::size_t> letter = CounterLadder::climb(c.teller);
    if (!letter) {
        return;
    }
    if (c.teller == CounterLadder::TOP) {
        // Set before succes runs, so the success routine already finds the flag true.
        done = true;
    }
    c.letterRow().show(*letter, "on");
    if (done) {
        succes(c);
    }
}

void CounterLadderControls::fall(qLOMVIL& c) {
    c.teller = 0;
    c.showLetters("off");
}
