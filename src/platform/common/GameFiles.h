#pragma once

#include <filesystem>

namespace platform {

// Where the files the game ships with are (its settings and its sounds), found from where its binary
// is, so that it runs from any working folder. An installed game keeps them in its data folder, at a
// fixed place relative to the binary's folder (PREFIX/share/tessamor for PREFIX/bin/tessamor); a
// build tree keeps them beside the binary. A binary with neither is taken as installed, so a missing
// file is reported where the install would have put it.
class GameFiles {
public:
    // For the running program, with the data folder the build was configured to install.
    static GameFiles ofThisProgram();
    // For a binary at that path whose installed data folder is dataFromBinary, relative to the
    // binary's folder.
    static GameFiles of(const std::filesystem::path& binary, const std::filesystem::path& dataFromBinary);

    const std::filesystem::path& settings() const { return settings_; }
    const std::filesystem::path& sounds() const { return sounds_; }

private:
    GameFiles(std::filesystem::path settings, std::filesystem::path sounds);

    std::filesystem::path settings_;
    std::filesystem::path sounds_;
};

} // namespace platform
