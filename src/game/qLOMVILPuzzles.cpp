// The controller's side of the puzzle families that several rooms share: what a press of a
// family's control does to the room, and how a room of the family ends.
#include "game/puzzles/CodeWindow.h"
#include "game/qLOMVIL.h"

// The code window: every key types, and the window holding the answer solves the level.

void qLOMVIL::codeWindowKey(const char* key, const char* character, const std::string& answer,
                            Handler succes) {
    pressKey(key);
    if (CodeWindow::enter(codestring, character, answer)) {
        (this->*succes)();
    }
}

void qLOMVIL::codeWindowSolved(std::span<const char* const> keys) {
    disarmEach(keys);
    showLetters(spelscherm.get(), "on");
    gameState = STATE_LEVEL_UP;
}
