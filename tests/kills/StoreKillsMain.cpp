// The crash-kill test: store_kills [--kills N] [--seed S] kills the store writer N times (100 unless
// told) at moments drawn from the seed (a random one unless told), starts the game again after each
// kill and checks what it finds. Prints the figures; on a fault, the fault and the seed, and exits 1.
#include "kills/StoreKills.h"

#include "support/TempFolder.h"

#include <cstring>
#include <iostream>
#include <random>
#include <string>

namespace {

// Half the kills are aimed at a save: of this many, all missing means the aim is broken.
constexpr std::uint64_t MIN_KILLS_TO_LAND_IN_A_SAVE = 20;

struct Options {
    std::uint64_t kills = 100;
    std::uint64_t seed = std::random_device{}();
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string text = argv[i + 1];
        // Up to 19 digits, so the number fits.
        if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        const std::uint64_t value = std::stoull(text);
        if (std::strcmp(argv[i], "--kills") == 0) {
            options.kills = value;
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.seed = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

void printFigures(const StoreKills::Figures& figures, std::uint64_t seed) {
    std::cout << "store kills (seed " << seed << "): " << figures.kills << " kills, " << figures.midWrite
              << " mid-write (a temp file present at the kill), " << figures.stepUnderWay
              << " with a step under way (" << figures.landedNew << " of them found written), "
              << figures.valuesChecked << " values checked, " << figures.stepsWritten
              << " steps written; no value lost or torn, no temp file left\n";
}

int run(const Options& options) {
    const TempFolder folder;
    StoreKills kills(TESSAMOR_STORE_WRITER, folder.path(), options.seed);
    for (std::uint64_t n = 1; n <= options.kills; ++n) {
        if (const auto fault = kills.killOnce()) {
            std::cerr << "store kills: kill " << n << " of " << options.kills << " (seed " << options.seed
                      << "): " << *fault << "\n";
            return 1;
        }
    }
    printFigures(kills.figures(), options.seed);
    // Kills that all missed the saves would pass without testing them.
    if (options.kills >= MIN_KILLS_TO_LAND_IN_A_SAVE && kills.figures().midWrite == 0) {
        std::cerr << "store kills: no kill landed inside a save (seed " << options.seed << ")\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: store_kills [--kills N] [--seed S]\n";
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "store kills (seed " << options.seed << "): " << error.what() << "\n";
        return 1;
    }
}
