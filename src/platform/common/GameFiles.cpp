/*
 * Finds the shipped settings and sounds from the path of the running binary instead of the working
 * folder. ofThisProgram reads that path from /proc and passes it to of, which chooses between the
 * installed layout and the build tree by looking for the settings file alone; the sounds folder
 * follows from that choice and is not checked.
 */
#include "platform/common/GameFiles.h"

#include <string>
#include <system_error>
#include <unistd.h>

#ifndef TESSAMOR_DATA_FROM_BINARY
#define TESSAMOR_DATA_FROM_BINARY "../share/tessamor"
#endif

namespace platform {

namespace {

// The binary itself, through any symbolic link it was started by; empty when the system will not say.
std::filesystem::path thisProgram() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminator, so the string is built from the length it returns.
    return n > 0 ? std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n)))
                 : std::filesystem::path();
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code returns false for an unreadable or missing path where the
    // other would throw.
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

GameFiles::GameFiles(std::filesystem::path settings, std::filesystem::path sounds)
    : settings_(std::move(settings)), sounds_(std::move(sounds)) {}

GameFiles GameFiles::ofThisProgram() {
    return of(thisProgram(), TESSAMOR_DATA_FROM_BINARY);
}

GameFiles GameFiles::of(const std::filesystem::path& binary, const std::filesystem::path& dataFromBinary) {
    const std::filesystem::path folder = binary.parent_path();
    // Folds ".." by text, without touching the disk: /usr/bin and ../share/tessamor give
    // /usr/share/tessamor.
    const std::filesystem::path installed = (folder / dataFromBinary).lexically_normal();
    const std::filesystem::path buildTreeSettings = folder / "config" / "settings.json";
    // An installed settings file wins even when the build tree has one too.
    if (!isFile(installed / "settings.json") && isFile(buildTreeSettings)) {
        return GameFiles(buildTreeSettings, folder / "sounds");
    }
    return GameFiles(installed / "settings.json", installed / "sounds");
}

} // namespace platform
