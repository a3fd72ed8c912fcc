#pragma once

#include "engine/SystemServices.h"

#include <filesystem>

namespace platform {

// This process's memory as Linux and its allocator count it. In use and free are the allocator's
// figures (the sanitizers' allocator when the build runs under one); private is every page that is
// the process's alone, from /proc. A figure that cannot be read is 0.
class ProcessMemory {
public:
    static engine::MemoryUse read();
    // Gives every block of 128 KiB or more a mapping of its own, returned to the system when freed.
    // The allocator raises that threshold to the largest such block freed so far (X's input method
    // frees one of 500 KiB at start), after which pictures' layers and caches come from the heap,
    // whose freed pages stay resident and whose holes stay unused. Does nothing under a sanitizer.
    static void mapLargeBlocksApart();
    // One heap for every thread. The allocator gives each thread that allocates while another holds
    // the heap an arena of its own (the fonts' thread, the clear's bands, the requests' worker), whose
    // pages stay resident after the thread is done; the game's threads allocate little. Before any
    // thread starts; does nothing under a sanitizer.
    static void shareOneHeap();
    // Gives the heap's free pages back to the system: work done once in many small blocks (a kept
    // backdrop drawn band by band) leaves its freed pages resident otherwise. Does nothing under a
    // sanitizer.
    static void giveBackFreePages();
    // The private pages of a smaps_rollup file, in bytes: its Private_Clean plus Private_Dirty.
    static double privateBytesIn(const std::filesystem::path& smapsRollup);
};

} // namespace platform
