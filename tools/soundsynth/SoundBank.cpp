/*
 * Maps sound names to recipes and turns a recipe into a finished wave. Rendering looks up the
 * name, runs the recipe, fades it unless it loops, and scales it to the common peak; writing a
 * folder does this for every entry.
 */
#include "soundsynth/SoundBank.h"

#include "soundsynth/Effects.h"
#include "soundsynth/IntroSong.h"

#include <algorithm>
#include <stdexcept>

namespace soundsynth {

SoundBank::SoundBank()
    : entries_{{"soundklik", Effects::click, false},      {"soundklikklak", Effects::switchClick, false},
               {"soundbird", Effects::birdChirp, false},  {"sounddeur", Effects::doorCreakAndThud, false},
               {"soundok", Effects::successChime, false}, {"soundpaper", Effects::paperRustle, false},
               {"soundknock", Effects::woodKnock, false}, {"introsong", IntroSong::render, true}} {
    // The lambda copies pitch, since the loop variable is gone by the time the recipe runs.
    for (int pitch = 1; pitch <= Effects::kCanPitches; ++pitch) {
        entries_.push_back(
            {"soundcan" + std::to_string(pitch), [pitch] { return Effects::tinCan(pitch); }, false});
    }
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries_) {
        result.push_back(entry.name);
    }
    return result;
}

Wave SoundBank::render(const std::string& name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&name](const Entry& entry) { return entry.name == name; });
    if (found == entries_.end()) {
        throw std::invalid_argument("no sound named " + name);
    }
    Wave wave = found->recipe();
    // A loop is left unfaded, because ramps to silence would be heard as a gap at its seam.
    if (!found->loops) {
        finishEffect(wave);
    }
    // Scaling comes after the fade, which may have lowered the loudest sample.
    wave.normalise(kPeak);
    return wave;
}

void SoundBank::writeAll(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    for (const Entry& entry : entries_) {
        render(entry.name).write(folder / (entry.name + ".wav"));
    }
}

void SoundBank::finishEffect(Wave& wave) {
    // The fade-out is a tenth of the sound, capped: 0.2 s gets 20 ms, and anything from 0.4 s on
    // gets 40 ms.
    wave.fade(kFadeIn, std::min(kLongestFadeOut, 0.1 * wave.seconds()));
}

} // namespace soundsynth
