#pragma once

#include <optional>
#include <string>

// An X client of the test's own: finds a window by its title, sends it keys as a player would press
// them, and reads where it is. For a display with no window manager, or any.
class DisplayClient {
public:
    struct Geometry {
        int x = 0, y = 0; // on the screen
        int width = 0, height = 0;
    };

    // Throws std::runtime_error when the display cannot be opened.
    explicit DisplayClient(const std::string& display);
    ~DisplayClient();
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;

    // The first window, depth first, with this title; none while there is none.
    std::optional<unsigned long> findWindow(const std::string& title) const;
    std::optional<Geometry> geometry(unsigned long window) const;
    // A key named as X names it ("F11"): down, then up.
    void pressKey(unsigned long window, const std::string& key) const;

private:
    std::optional<unsigned long> search(unsigned long window, const std::string& title) const;

    void* display_; // the Xlib Display, kept out of this header with Xlib's macros
};
