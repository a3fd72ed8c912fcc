#pragma once

#include "game/qLOMVIL.h"

#include <array>
#include <string>
#include <vector>

// The controls a string of presses names: each character stands for the control at its place in
// `meanings` ("nwes" over four keys: "wee" presses the second key, then the third twice).
template <std::size_t N>
std::vector<std::string> controlsFor(const std::string& presses, const std::string& meanings,
                                     const std::array<const char*, N>& controls) {
    std::vector<std::string> pressed;
    for (char press : presses) {
        pressed.emplace_back(controls.at(meanings.find(press)));
    }
    return pressed;
}

// The letters of the row by a short name: E S C A P and 2 for the second E.
inline std::vector<std::string> letterPresses(const std::string& letters) {
    return controlsFor(letters, "ESCAP2", qLOMVIL::LETTERS);
}
