/*
 * Checks that locking works where a level gives lock marks and does nothing where it gives none,
 * and that a row is all lit with the sixth letter and not before. The row writes through pointers
 * to marks held by the test, so a change can be read from either side.
 */
#include "game/puzzles/LetterRow.h"

#include <gtest/gtest.h>

namespace {

// The marks alone: no letter is shown, so no screen is needed.
struct Marks {
    bool lit[LetterRow::SIZE] = {};
    bool locked[LetterRow::SIZE] = {};

    // The pointers lead into this struct, so it must outlive the row made from them and stay in
    // place.
    LetterRow::Marks litMarks() { return {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]}; }
    LetterRow::Marks lockMarks() {
        return {&locked[0], &locked[1], &locked[2], &locked[3], &locked[4], &locked[5]};
    }
};

TEST(LetterRow, LocksOnlyWhereTheLevelKeepsLockMarks) {
    Marks withLocks;
    LetterRow lockable(nullptr, withLocks.litMarks(), withLocks.lockMarks());
    lockable.setLocked(2);
    EXPECT_TRUE(lockable.isLocked(2));
    EXPECT_TRUE(withLocks.locked[2]) << "the level's own mark is set";
    EXPECT_FALSE(lockable.isLocked(3));

    Marks withoutLocks;
    LetterRow plain(nullptr, withoutLocks.litMarks());
    // With no lock marks there is nowhere to keep the lock, so the call has no effect and the
    // letter still reads as unlocked.
    plain.setLocked(2);
    EXPECT_FALSE(plain.isLocked(2));
}

TEST(LetterRow, AllLitNeedsEverySixthLetter) {
    Marks marks;
    LetterRow row(nullptr, marks.litMarks());
    // Stops one short of the end, which leaves five letters lit and the last dark.
    for (std::size_t i = 0; i + 1 < LetterRow::SIZE; ++i) {
        row.setLit(i, true);
    }
    EXPECT_FALSE(row.allLit());
    row.setLit(LetterRow::SIZE - 1, true);
    EXPECT_TRUE(row.allLit());
    EXPECT_TRUE(marks.lit[LetterRow::SIZE - 1]);
}

} // namespace
