#pragma once

#include <string>

namespace engine {

enum class KeyPhase { Down, Up };

// A key by name: "back", "menu", "home", or a lower-case letter.
struct KeyEvent {
    KeyPhase phase;
    std::string key;
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
};

} // namespace engine
