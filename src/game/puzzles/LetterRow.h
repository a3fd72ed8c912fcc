#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine {
class Clip;
class Container;
} // namespace engine

// The six letters E S C A P E of a room with the level's marks for them: which count as lit, and
// which are locked. Puzzles change marks and pictures together through it.
class LetterRow {
public:
    static constexpr std::size_t SIZE = 6;
    using Marks = std::array<bool*, SIZE>;

    LetterRow(engine::Container* screen, Marks lit, Marks locked = {});

    bool isLit(std::size_t i) const { return *lit_[i]; }
    bool isLocked(std::size_t i) const { return locked_[i] != nullptr && *locked_[i]; }
    bool allLit() const;
    void setLit(std::size_t i, bool lit) { *lit_[i] = lit; }
    // A row without lock marks has nothing to lock.
    void setLocked(std::size_t i, bool locked = true) {
        if (locked_[i] != nullptr) {
            *locked_[i] = locked;
        }
    }
    // Shows a label and stops there.
    void show(std::size_t i, const std::string& label) const;
    // Plays on from a label (a transition that ends at rest).
    void play(std::size_t i, const std::string& label) const;

private:
    engine::Clip* letter(std::size_t i) const;
    engine::Container* screen_;
    Marks lit_;
    Marks locked_;
};
