/*
 * Tests the process memory figures from two sides. One test parses a small rollup text with known
 * numbers, the other reads the live process before and after allocating a known amount.
 */
#include "platform/posix/ProcessMemory.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

using platform::ProcessMemory;

TEST(ProcessMemory, PrivatePagesAreTheCleanAndDirtyOnesOfTheRollup) {
    TempFolder folder;
    const auto rollup = folder.path() / "smaps_rollup";
    std::ofstream(rollup) << "55d0-7ffe ---p 00000000 00:00 0    [rollup]\n"
                             "Rss:                1756 kB\n"
                             "Shared_Clean:       1604 kB\n"
                             "Private_Clean:        40 kB\n"
                             "Private_Dirty:       112 kB\n"
                             "Private_Hugetlb:        0 kB\n";
    // 40 kB clean plus 112 kB dirty make 152 kB, each of 1024 bytes; the shared 1604 kB stay out.
    // A file that can't be read counts as 0.
    EXPECT_DOUBLE_EQ(ProcessMemory::privateBytesIn(rollup), 152 * 1024.0);
    EXPECT_DOUBLE_EQ(ProcessMemory::privateBytesIn(folder.path() / "missing"), 0);
}

// What is handed out shows in the allocator's figure; the process's pages hold at least that much.
TEST(ProcessMemory, AnAllocationShowsInUse) {
    const double before = ProcessMemory::read().inUse;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(std::make_unique<char[]>(64 * 1024));
        // Writing to the blocks makes the kernel back them with real pages.
        std::fill_n(blocks.back().get(), 64 * 1024, static_cast<char>(i));
    }
    const engine::MemoryUse after = ProcessMemory::read();
    // 64 blocks of 64 KiB are 4 MiB; a tenth is allowed for other changes in the heap.
    EXPECT_GE(after.inUse - before, 4 * 1024 * 1024.0 * 0.9);
    EXPECT_GT(after.privateBytes, 4 * 1024 * 1024.0);
}

} // namespace
