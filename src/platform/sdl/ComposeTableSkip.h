#pragma once

#include <optional>
#include <string>

namespace platform {

// SDL opens an X input method along with the display, and libX11's own method then reads and parses
// the locale's whole compose table (half a megabyte of text, a large part of the time to the first
// frame). The game reads keys, never typed text, so it needs no compose sequences: while one of these
// is in force, XCOMPOSEFILE names an empty file. The processes the game starts (the browser a link
// opens) must see the player's own setting, so it goes back once the display is open. Both happen
// while no other thread reads the environment.
class ComposeTableSkip {
public:
    ComposeTableSkip();
    ~ComposeTableSkip();
    ComposeTableSkip(const ComposeTableSkip&) = delete;
    ComposeTableSkip& operator=(const ComposeTableSkip&) = delete;

    // Puts the variable back as it was; later calls do nothing.
    void restore();

private:
    std::optional<std::string> saved_;
    bool inForce_ = true;
};

} // namespace platform
