/*
 * Renders the whole bank into the folder given as the only argument, exiting with 2 on wrong usage
 * and 1 on a reported exception.
 */
#include "soundsynth/SoundBank.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth OUTPUT_DIR\n";
        return 2;
    }
    try {
        soundsynth::SoundBank().writeAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "soundsynth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
