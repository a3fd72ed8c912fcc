#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A sound the game loads by name (NAME.wav), with the length its character asks for.
struct SoundCase {
    std::string name;
    double minSeconds;
    double maxSeconds;

    // The eleven effects.
    static const std::vector<SoundCase>& effects();
    // The music, which loops.
    static const SoundCase& music();
    // The effects, then the music.
    static std::vector<SoundCase> all();
};

std::ostream& operator<<(std::ostream& out, const SoundCase& sound);

// Names each instance of a parameterised test after its case.
template <typename Case> std::string nameOf(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
