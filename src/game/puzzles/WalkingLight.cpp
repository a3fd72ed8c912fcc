/*
 * Moves a light along the row by translating the caller's counter into a letter, changing the
 * letters and writing the new counter back. The object itself holds just the home letter, so its
 * methods are const and the state stays with the caller.
 */
#include "game/puzzles/WalkingLight.h"

bool WalkingLight::home(LetterRow& row, int& place) const {
    light(row, home_);
    place = placeOf(home_);
    return row.allLit();
}

bool WalkingLight::walk(LetterRow& row, int& place, Step step) const {
    const std::optional<std::size_t> from = letterAt(place);
    if (from) {
        const int to = static_cast<int>(*from) + static_cast<int>(step);
        if (to >= 0 && to < static_cast<int>(LetterRow::SIZE)) {
            light(row, static_cast<std::size_t>(to));
            darken(row, *from);
            place = placeOf(static_cast<std::size_t>(to));
        }
    }
    // A move darkens the letter it leaves, so all six can be lit here only when nothing moved.
    return row.allLit();
}

int WalkingLight::placeOf(std::size_t letter) const {
    // With home 2, letters 0 to 5 count -2, -1, 1, 2, 3, 4; the right side is shifted by one to
    // keep 0 free.
    const int offset = static_cast<int>(letter) - static_cast<int>(home_);
    return offset >= 0 ? offset + 1 : offset;
}

std::optional<std::size_t> WalkingLight::letterAt(int place) const {
    // No letter counts 0, so no light and a place off the row both find none.
    for (std::size_t letter = 0; letter < LetterRow::SIZE; ++letter) {
        if (placeOf(letter) == place) {
            return letter;
        }
    }
    return std::nullopt;
}

void WalkingLight::light(LetterRow& row, std::size_t letter) {
    row.setLit(letter, true);
    row.show(letter, "on");
}

void WalkingLight::darken(LetterRow& row, std::size_t letter) {
    row.setLit(letter, false);
    row.show(letter, "off");
}
