/*
 * Enters one character into a window that keeps the last characters typed, as many as the answer
 * has, and checks what it then holds and whether it opens.
 */
#include "game/puzzles/CodeWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EntryCase {
    const char* before;
    const char* key;
    const char* answer;
    const char* after;
    bool opens;
};

TEST(CodeWindow, KeepsAsManyCharactersAsTheAnswer) {
    const EntryCase cases[] = {
        {"", "1", "123456", "1", false},
        {"12345", "6", "123456", "123456", true},
        {"123456", "1", "123456", "234561", false},
        {"fiv", "e", "five", "five", true},
        {"five", "e", "five", "ivee", false},
        {"eleve", "n", "eleven", "eleven", true},
    };
    // Each row is a single key on a window of its own. In "123456" the key "1" pushes out the
    // oldest character and leaves "234561", which no longer opens.
    for (const EntryCase& c : cases) {
        std::string window = c.before;
        EXPECT_EQ(CodeWindow::enter(window, c.key, c.answer), c.opens) << c.before << "+" << c.key;
        EXPECT_EQ(window, c.after) << c.before << "+" << c.key;
    }
}

} // namespace
