/*
 * Builds one control per lock mark, where mark i sits 24 right of and 30 below the position of
 * letter i.
 */
#include "art/rooms/LockMarks.h"

#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"

std::vector<RoomLook::Control> LockMarks::parts() {
    std::vector<RoomLook::Control> marks;
    for (std::size_t i = 0; i < LetterArt::LOCK_MARKS.size(); ++i) {
        marks.push_back({LetterArt::LOCK_MARKS[i], LetterArt::LOCK_MARK, LevelScreenArt::letterX(i) + 24,
                         LevelScreenArt::LETTER_Y + 30});
    }
    return marks;
}
