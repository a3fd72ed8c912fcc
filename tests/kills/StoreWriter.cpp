/*
 * Saves one step after another through the game's stores, framing each save with a Began and an
 * Ended report, so that a reader of the pipe can tell whether a kill fell between the two.
 */
#include "kills/StoreWriter.h"

#include "kills/StoreWriteSequence.h"
#include "kills/WriterProgress.h"

#include <iostream>

StoreWriter::StoreWriter(const std::filesystem::path& folder, int reportFd)
    : backend_(folder), stores_(backend_), reportFd_(reportFd) {}

int StoreWriter::run(std::uint64_t first) {
    for (const std::string& store : StoreWriteSequence::stores()) {
        stores_.open(store);
    }
    if (!WriterProgress::send(reportFd_, WriterProgress::Event::Ready, first)) {
        return 1;
    }
    // The loop has no end of its own. Short-circuiting keeps the order Began, save, Ended, so
    // Ended is not sent for a step whose set or flush failed.
    for (std::uint64_t step = first;; ++step) {
        if (!WriterProgress::send(reportFd_, WriterProgress::Event::Began, step) || !write(step) ||
            !WriterProgress::send(reportFd_, WriterProgress::Event::Ended, step)) {
            return 1;
        }
    }
}

bool StoreWriter::write(std::uint64_t step) {
    const StoreWriteSequence::Key& key = StoreWriteSequence::keyAt(step);
    engine::LocalStore& store = stores_.open(key.store);
    if (!store.set(key.key, StoreWriteSequence::valueAfter(key, step)) || !store.flush()) {
        std::cerr << "store writer: step " << step << " could not be saved\n";
        return false;
    }
    return true;
}
