/*
 * Holds the table of sounds with the shortest and longest duration accepted for each. The lists
 * are built on first call and then shared by reference.
 */
#include "SoundCase.h"

const std::vector<SoundCase>& SoundCase::effects() {
    static const std::vector<SoundCase> effects{
        {"soundklik", 0.02, 0.05}, {"soundklikklak", 0.06, 0.12}, {"soundbird", 0.2, 0.45},
        {"sounddeur", 0.6, 1.1},   {"soundok", 0.45, 0.9},        {"soundpaper", 0.2, 0.45},
        {"soundknock", 0.1, 0.25}, {"soundcan1", 0.2, 0.6},       {"soundcan2", 0.2, 0.6},
        {"soundcan3", 0.2, 0.6},   {"soundcan4", 0.2, 0.6}};
    return effects;
}

const SoundCase& SoundCase::music() {
    static const SoundCase music{"introsong", 30.0, 40.0};
    return music;
}

std::vector<SoundCase> SoundCase::all() {
    // This copies the shared list, so adding the music leaves effects() unchanged.
    std::vector<SoundCase> all = effects();
    all.push_back(music());
    return all;
}

std::ostream& operator<<(std::ostream& out, const SoundCase& sound) {
    return out << sound.name;
}
