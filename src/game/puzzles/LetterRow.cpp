/*
 * Reaches a room's letter clips by name and its marks through pointers. Marks and pictures are
 * changed by separate calls, so a caller has to make both to keep them in step.
 */
#include "game/puzzles/LetterRow.h"

#include "engine/Clip.h"
#include "game/qLOMVIL.h"

#include <algorithm>

LetterRow::LetterRow(engine::Container* screen, Marks lit, Marks locked)
    : screen_(screen), lit_(lit), locked_(locked) {}

bool LetterRow::allLit() const {
    // Lit marks are read without a null check, so all six pointers must be set; lock marks may be
    // null.
    return std::all_of(lit_.begin(), lit_.end(), [](const bool* mark) { return *mark; });
}

// Null without a screen, or when the named child is not a Clip; show and play then do nothing.
engine::Clip* LetterRow::letter(std::size_t i) const {
    return screen_ != nullptr ? dynamic_cast<engine::Clip*>(screen_->getChildByName(qLOMVIL::LETTERS[i]))
                              : nullptr;
}

void LetterRow::show(std::size_t i, const std::string& label) const {
    if (auto* clip = letter(i)) {
        clip->gotoAndStop(label);
    }
}

void LetterRow::play(std::size_t i, const std::string& label) const {
    if (auto* clip = letter(i)) {
        clip->gotoAndPlay(label);
    }
}
