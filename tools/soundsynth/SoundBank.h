#pragma once

#include "soundsynth/Wave.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundsynth {

// Every sound the game loads, by name, rendered ready to play.
class SoundBank {
public:
    // About -6 dBFS, so a few overlapping plays stay clear of clipping.
    static constexpr float kPeak = 0.5f;
    static constexpr double kFadeIn = 1e-3;
    static constexpr double kLongestFadeOut = 40e-3;

    SoundBank();

    std::vector<std::string> names() const;
    // Throws std::invalid_argument for a name the bank does not know.
    Wave render(const std::string& name) const;
    // Writes NAME.wav for every sound, creating the folder first; throws on failure.
    void writeAll(const std::filesystem::path& folder) const;

private:
    struct Entry {
        std::string name;
        std::function<Wave()> recipe;
        bool loops;
    };

    static void finishEffect(Wave& wave);

    std::vector<Entry> entries_;
};

} // namespace soundsynth
