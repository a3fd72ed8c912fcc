/*
 * Takes the process's memory figures and tunes glibc's allocator. A read combines two sources: the
 * allocator's own counts, chosen at compile time between mallinfo2 and the address sanitizer, and
 * the private pages that the kernel lists in /proc.
 */
#include "platform/posix/ProcessMemory.h"

#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, since a compiler without __has_feature could not parse the inner test.
#define TESSAMOR_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSAMOR_ASAN 1
#endif

#ifdef TESSAMOR_ASAN
// The sanitizer's allocator replaces malloc's, whose own figures then stay at 0.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_free_bytes();
#endif

namespace platform {

namespace {
constexpr double BYTES_PER_KB = 1024;

void readAllocator(engine::MemoryUse& use) {
#ifdef TESSAMOR_ASAN
    use.inUse = static_cast<double>(__sanitizer_get_current_allocated_bytes());
    use.free = static_cast<double>(__sanitizer_get_free_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Blocks with a mapping of their own are counted in hblkhd, not in uordblks, so the sum covers
    // both.
    use.inUse = static_cast<double>(info.uordblks + info.hblkhd);
    use.free = static_cast<double>(info.fordblks);
#endif
}
} // namespace

engine::MemoryUse ProcessMemory::read() {
    engine::MemoryUse use;
    readAllocator(use);
    use.privateBytes = privateBytesIn("/proc/self/smaps_rollup");
    return use;
}

void ProcessMemory::mapLargeBlocksApart() {
#ifndef TESSAMOR_ASAN
    constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
    // Setting the threshold also turns off its automatic raising.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void ProcessMemory::shareOneHeap() {
#ifndef TESSAMOR_ASAN
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ProcessMemory::giveBackFreePages() {
#ifndef TESSAMOR_ASAN
    malloc_trim(0);
#endif
}

double ProcessMemory::privateBytesIn(const std::filesystem::path& smapsRollup) {
    std::ifstream in(smapsRollup);
    double kb = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Matches at the line's start only. With 12 kB clean and 300 kB dirty the result is 312 *
        // 1024 = 319488; a file that cannot be opened gives 0.
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            double value = 0;
            if (fields >> value) {
                kb += value;
            }
        }
    }
    return kb * BYTES_PER_KB;
}

} // namespace platform
