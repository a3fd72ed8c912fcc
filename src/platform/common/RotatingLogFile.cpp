/*
 * Appends lines to a size-limited log and sets the full file aside. The open descriptor is the
 * state the methods share: it is -1 whenever the log cannot be written, and write then returns at
 * once. open sets the descriptor and the current size, write adds to that size and calls rotate
 * when a line would not fit, and rotate closes, renames and opens again. A failure closes the file
 * before it is reported, which ends logging for this object.
 */
#include "platform/common/RotatingLogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

std::string lastError() {
    return std::strerror(errno);
}

// Back to the start of a UTF-8 sequence, so a cut leaves whole characters.
std::size_t characterStart(const std::string& text, std::size_t at) {
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 shows as 0x80. A cut that
    // falls on the second byte of C3 A9 moves back to C3, so both bytes are left out.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

} // namespace

RotatingLogFile::RotatingLogFile(std::filesystem::path path, std::ostream& errors, std::uintmax_t limit)
    : path_(std::move(path)), errors_(errors), limit_(limit) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) {
        fail("cannot create the folder of", error.message());
        return;
    }
    open();
}

RotatingLogFile::~RotatingLogFile() {
    close();
}

// Non-blocking, so a FIFO in its place does not hold the game up; no symbolic link is followed.
bool RotatingLogFile::open() {
    descriptor_ =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        fail("cannot open", lastError());
        return false;
    }
    // Asks about the opened descriptor and not the path, so the file checked is the very one
    // written to. A FIFO or device that did open is turned away here.
    struct stat status {};
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        fail("cannot write", "not a regular file");
        return false;
    }
    // A log left by an earlier run counts toward the limit.
    size_ = static_cast<std::uintmax_t>(status.st_size);
    return true;
}

void RotatingLogFile::write(const std::string& line) {
    if (!writable()) {
        return;
    }
    const std::string text = cut(line) + '\n';
    // An empty file is not rotated, since that would replace the earlier log with nothing. With
    // the default limit of 524288 and 524200 bytes written, a text of 88 bytes still fits and one
    // of 89 rotates.
    if (size_ > 0 && size_ + text.size() > limit_) {
        rotate();
        if (!writable()) {
            return;
        }
    }
    std::size_t done = 0;
    // write may take only part of the text, so the loop goes on from what was taken; an
    // interrupted call is simply repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(descriptor_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Read before close(), which may itself change errno.
            const std::string reason = lastError();
            close();
            fail("cannot write", reason);
            return;
        }
        done += static_cast<std::size_t>(n);
    }
    size_ += text.size();
}

// rename replaces NAME.1 in one step, so there is always a whole earlier log or none.
void RotatingLogFile::rotate() {
    // Closed first, so a failed rename leaves descriptor_ at -1 and write sees that the log has
    // ended.
    close();
    std::filesystem::path previous = path_;
    previous += ".1";
    if (std::rename(path_.c_str(), previous.c_str()) != 0) {
        fail("cannot set aside", lastError());
        return;
    }
    open();
}

void RotatingLogFile::close() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        // Marks the log as not writable and makes a second close, such as the destructor's, do
        // nothing.
        descriptor_ = -1;
    }
}

void RotatingLogFile::fail(const std::string& what, const std::string& reason) {
    errors_ << "tessamor: " << what << " the log " << path_.string() << ": " << reason
            << "; the log is not kept\n";
}

std::string RotatingLogFile::cut(const std::string& line) const {
    // With the default limit this is 52428 bytes. The note added after a cut comes on top of that
    // and gives the line's full length.
    const std::size_t longest = static_cast<std::size_t>(limit_ / 10);
    if (line.size() <= longest) {
        return line;
    }
    return line.substr(0, characterStart(line, longest)) + "... (" + std::to_string(line.size()) + " bytes)";
}

} // namespace platform
