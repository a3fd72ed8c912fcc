#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Painter;
class SymbolLibrary;
} // namespace engine

// The lit letters of the title row: "letter", one glyph per instance (letter_e ... letter_e2).
class LetterArt {
public:
    enum class State { Off, On, Blue, Magenta, Yellow };
    // How a segment moves between its two states.
    enum class Motion { Rest, Blend, Flicker, Pulse };
    struct Segment {
        std::string label;
        int frames;
        State from;
        State to;
        Motion motion;
    };

    // The small padlocks that show which letters a lock-in room has locked: one per letter, E first,
    // frame 1 nothing, frame 2 the padlock.
    static constexpr std::array<const char*, 6> LOCK_MARKS = {"lock_e", "lock_s", "lock_c",
                                                              "lock_a", "lock_p", "lock_e2"};
    static constexpr const char* LOCK_MARK = "lockmark";
    static constexpr double WIDTH = 62;
    static constexpr double HEIGHT = 70;

    static void define(engine::SymbolLibrary& library);
    // The padlock a locked letter shows, centred on the origin; room pictures draw it too.
    static void drawPadlock(engine::Painter& p);
    // The labelled segments in timeline order, from frame 1.
    static const std::vector<Segment>& segments();
    // The state a frame shows when it is a resting picture (a segment's last frame), else nothing.
    static std::optional<State> restingStateAt(int frame);
    // The glyph an instance name stands for: letter_c -> "C", letter_e2 -> "E".
    static std::string glyphOf(const std::string& instanceName);
};
