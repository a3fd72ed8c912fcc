/*
 * Compares a sliding window of typed characters with the answer.
 */
#include "game/puzzles/CodeWindow.h"

bool CodeWindow::enter(std::string& window, const std::string& key, const std::string& answer) {
    window += key;
    // Trims from the front: for the answer 123, window 912 plus 3 is 9123, cut to 123.
    if (window.size() > answer.size()) {
        window.erase(0, window.size() - answer.size());
    }
    return window == answer;
}
