// The store writer of the crash-kill test: store_writer FOLDER FIRST-STEP writes the game's stores in
// FOLDER from FIRST-STEP on and reports its progress on descriptor 3, until it is killed.
#include "kills/StoreWriter.h"

#include <csignal>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: store_writer FOLDER FIRST-STEP\n";
        return 2;
    }
    // A checker that died leaves the pipe closed: the writer ends at its next report.
    std::signal(SIGPIPE, SIG_DFL);
    constexpr int REPORT_FD = 3;
    return StoreWriter(argv[1], REPORT_FD).run(std::stoull(argv[2]));
}
