#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace platform {

// A text log that keeps itself small. Lines are appended; when the next line would take the file past
// its limit, the file becomes NAME.1 (replacing the one before) and a new one is begun, so at most
// two limits' worth are kept. A line longer than a tenth of the limit is cut. Only a regular file is
// written, never through a symbolic link; a log that cannot be written says so once on the error
// stream and takes no more lines.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT = 512 * 1024;

    // Creates the folder when it is missing.
    RotatingLogFile(std::filesystem::path path, std::ostream& errors, std::uintmax_t limit = DEFAULT_LIMIT);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    // Appends the line and a newline, at once, so a crash loses nothing written before it.
    void write(const std::string& line);
    bool writable() const { return descriptor_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

private:
    bool open();
    void rotate();
    void close();
    void fail(const std::string& what, const std::string& reason);
    std::string cut(const std::string& line) const;

    std::filesystem::path path_;
    std::ostream& errors_;
    std::uintmax_t limit_;
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

} // namespace platform
