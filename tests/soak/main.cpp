// The event soak as a program for long runs:
//   event_soak [--seed N] [--events N] [--replay-dir DIR] [--progress N]
// Prints its figures on standard output; a finding prints its seed, event and replay script and
// ends with status 1. A sanitizer's report or an uncaught exception also writes the replay script.
#include "soak/EventSoak.h"

#include "engine/DebugOutput.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSAMOR_SANITIZER_CALLBACK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TESSAMOR_SANITIZER_CALLBACK 1
#endif
#ifdef TESSAMOR_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
EventSoak* running = nullptr;

void reportDeath(const std::string& cause) {
    if (running == nullptr) {
        return;
    }
    EventSoak* soak = std::exchange(running, nullptr);
    std::cerr << EventSoak::describe(soak->writeReplay(cause)) << std::endl;
}

int usage() {
    std::cerr << "usage: event_soak [--seed N] [--events N] [--replay-dir DIR] [--progress N]\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    EventSoak::Options options;
    options.scriptFolder = std::string(TESSAMOR_SOURCE_DIR) + "/tests/e2e/scripts";
    options.settingsFile = std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json";
    options.replayFolder = "soak-replays";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        try {
            if (option == "--seed") {
                options.seed = std::stoull(value);
            } else if (option == "--events") {
                options.events = std::stol(value);
            } else if (option == "--replay-dir") {
                options.replayFolder = value;
            } else if (option == "--progress") {
                options.progressEvery = std::stol(value);
            } else {
                return usage();
            }
        } catch (const std::exception&) {
            return usage();
        }
    }
    // The game's own lines (the refused downloads among them) would drown the figures.
    engine::DebugOutput::redirect([](const std::string&) {});
    EventSoak soak(options, std::cout);
    running = &soak;
#ifdef TESSAMOR_SANITIZER_CALLBACK
    __sanitizer_set_death_callback([] { reportDeath("the process died in a sanitizer's report (above)"); });
#endif
    std::set_terminate([] {
        reportDeath("an uncaught exception ended the process");
        std::abort();
    });
    const auto finding = soak.run();
    running = nullptr;
    std::cout << "seed " << options.seed << ": " << EventSoak::describe(soak.figures()) << std::endl;
    if (finding) {
        std::cout << EventSoak::describe(*finding) << std::endl;
        return 1;
    }
    return 0;
}
