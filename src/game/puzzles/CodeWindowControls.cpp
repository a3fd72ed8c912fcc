/*
 * Feeds key presses to CodeWindow over the controller's codestring and runs the room's success on
 * a match.
 */
#include "game/puzzles/CodeWindowControls.h"

#include "game/puzzles/CodeWindow.h"
#include "game/qLOMVIL.h"

void CodeWindowControls::key(qLOMVIL& c, const char* key, const char* character, const std::string& answer,
                             Room::Action succes) {
    c.pressKey(key);
    // codestring carries over from press to press, so a code builds up across calls.
    if (CodeWindow::enter(c.codestring, character, answer)) {
        succes(c);
    }
}

void CodeWindowControls::solved(qLOMVIL& c) {
    c.showLetters("on");
    c.roomSolved();
}
