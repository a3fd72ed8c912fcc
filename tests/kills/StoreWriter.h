#pragma once

#include "engine/LocalStore.h"
#include "platform/posix/FileStoreBackend.h"

#include <cstdint>
#include <filesystem>

// Writes the steps of StoreWriteSequence through the game's stores over files, as the game saves them:
// set one key, then flush the whole store. It reports its progress to a pipe and writes until it is
// killed (or the pipe is gone).
class StoreWriter {
public:
    StoreWriter(const std::filesystem::path& folder, int reportFd);

    // Opens the stores, says so, then writes from the first step on. Returns only on a failure.
    int run(std::uint64_t first);

private:
    bool write(std::uint64_t step);

    platform::FileStoreBackend backend_;
    engine::LocalStores stores_;
    int reportFd_;
};
