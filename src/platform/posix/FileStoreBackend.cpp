#include "platform/posix/FileStoreBackend.h"

#include "engine/DebugOutput.h"
#include "engine/JsonDepth.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// mkstemp replaces these with letters and digits.
constexpr std::size_t TEMP_SUFFIX_LENGTH = 6;

void log(const std::string& name, const std::string& message) {
    engine::DebugOutput::write("local store '" + name + "': " + message);
}

std::string errorText(int error) {
    return std::generic_category().message(error);
}

std::string lastError() {
    return errorText(errno);
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_' || c == '-' || c == '.';
}

bool acceptsName(const std::string& name) {
    if (!name.empty() && name.size() <= FileStoreBackend::MAX_NAME_LENGTH && name.front() != '.' &&
        std::all_of(name.begin(), name.end(), isNameCharacter)) {
        return true;
    }
    log(name, "refused: a store name is 1 to " + std::to_string(FileStoreBackend::MAX_NAME_LENGTH) +
                  " letters, digits, '_', '-' and '.', not starting with '.'");
    return false;
}

std::string tempPrefix(const std::string& name) {
    return "." + name + ".json.tmp-";
}

bool isTempOf(const std::string& fileName, const std::string& prefix) {
    return fileName.size() == prefix.size() + TEMP_SUFFIX_LENGTH && fileName.starts_with(prefix) &&
           std::all_of(fileName.begin() + static_cast<std::ptrdiff_t>(prefix.size()), fileName.end(),
                       isLetterOrDigit);
}

std::string tooLarge() {
    return "is larger than " + std::to_string(FileStoreBackend::MAX_FILE_BYTES) + " bytes";
}

// The text of a store file, or why it was not read.
struct FileText {
    bool absent = false;
    std::string text;
    std::string problem;
};

// Reads fd to its end when it is a regular file of bounded size; empty when it was, else why not.
std::string readRegularFile(int fd, std::string& text) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return "cannot be read: " + lastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return "is not a regular file";
    }
    if (static_cast<std::size_t>(info.st_size) > FileStoreBackend::MAX_FILE_BYTES) {
        return tooLarge();
    }
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return "cannot be read: " + lastError();
        }
        if (n == 0) {
            return {};
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
        // The file may have grown since fstat.
        if (text.size() > FileStoreBackend::MAX_FILE_BYTES) {
            return tooLarge();
        }
    }
}

// Opening does not wait, so a FIFO cannot hold up the start; only a regular file is then read.
FileText readStoreFile(const fs::path& file) {
    FileText result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A data folder that is a file counts as missing here; saving will say what is wrong with it.
        result.absent = error == ENOENT || error == ENOTDIR;
        result.problem = "cannot be opened: " + errorText(error);
        return result;
    }
    result.problem = readRegularFile(fd, result.text);
    ::close(fd);
    return result;
}

// Errors after which the folder will take no file for the rest of the run.
bool folderRefusesFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The reason the file could not be written and closed; empty when it was.
std::string writeSyncAndClose(int fd, const std::string& text) {
    std::string failure;
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        failure = lastError();
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = lastError();
    }
    return failure;
}

} // namespace

FileStoreBackend::FileStoreBackend(fs::path folder) : folder_(std::move(folder)) {}

fs::path FileStoreBackend::fileFor(const std::string& name) const {
    return folder_ / (name + ".json");
}

std::optional<nlohmann::json> FileStoreBackend::load(const std::string& name) {
    if (!acceptsName(name)) {
        return std::nullopt;
    }
    removeStaleTemps(name);
    const FileText file = readStoreFile(fileFor(name));
    if (file.absent) {
        return std::nullopt;
    }
    if (!file.problem.empty()) {
        keepInMemory(name, file.problem);
        return std::nullopt;
    }
    return parseOrSetAside(name, file.text);
}

// A run killed while saving leaves its temp file; nothing else writes these names (no store name
// starts with '.'), and this run has not saved the store yet.
void FileStoreBackend::removeStaleTemps(const std::string& name) const {
    const std::string prefix = tempPrefix(name);
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isTempOf(entry->path().filename().string(), prefix) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular &&
            fs::remove(entry->path(), ignored)) {
            log(name, "removed " + entry->path().string() + ", left by a run that stopped while saving");
        }
    }
}

std::optional<nlohmann::json> FileStoreBackend::parseOrSetAside(const std::string& name,
                                                                const std::string& text) {
    if (engine::JsonDepth::textDeeperThan(text, MAX_DEPTH)) {
        setAside(name, "is nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return std::nullopt;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside(name, "is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// Keeps a broken file under a name no earlier broken copy uses, so nothing stored is lost.
void FileStoreBackend::setAside(const std::string& name, const std::string& fault) {
    const fs::path file = fileFor(name);
    for (int n = 1; n <= MAX_BROKEN_COPIES; ++n) {
        const fs::path kept = file.string() + ".broken-" + std::to_string(n);
        std::error_code error;
        if (fs::symlink_status(kept, error).type() != fs::file_type::not_found) {
            if (error) {
                keepInMemory(name, fault + " and cannot be set aside: " + error.message());
                return;
            }
            continue;
        }
        fs::rename(file, kept, error);
        if (error) {
            keepInMemory(name, fault + " and cannot be set aside: " + error.message());
            return;
        }
        log(name, file.string() + " " + fault + "; starting empty, the old file is kept as " + kept.string());
        return;
    }
    keepInMemory(name, fault + " and cannot be set aside: " + std::to_string(MAX_BROKEN_COPIES) +
                           " broken copies are kept already");
}

void FileStoreBackend::keepInMemory(const std::string& name, const std::string& problem) {
    if (inMemoryOnly_.insert(name).second) {
        log(name, fileFor(name).string() + " " + problem +
                      "; it is left as it is, and this run keeps the store in memory only");
    }
}

engine::StoreBackend::SaveResult FileStoreBackend::save(const std::string& name, const nlohmann::json& data) {
    if (!acceptsName(name)) {
        return SaveResult::Failed;
    }
    if (!data.is_object()) {
        log(name, "refused: a store holds a JSON object");
        return SaveResult::Failed;
    }
    if (engine::JsonDepth::valueDeeperThan(data, MAX_DEPTH)) {
        log(name, "refused: nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return SaveResult::Failed;
    }
    if (savingStopped_ || inMemoryOnly_.contains(name)) {
        return SaveResult::KeptInMemory;
    }
    // Compact: an indented copy grows with the square of its depth.
    const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MAX_FILE_BYTES) {
        log(name, "refused: larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        return SaveResult::Failed;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        return stopSaving(error.message());
    }
    return write(name, text);
}

// The temp name starts with '.', which no store name may, so it never clashes with a store.
engine::StoreBackend::SaveResult FileStoreBackend::write(const std::string& name, const std::string& text) {
    std::string temp = (folder_ / (tempPrefix(name) + std::string(TEMP_SUFFIX_LENGTH, 'X'))).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        const int error = errno;
        if (folderRefusesFiles(error)) {
            return stopSaving(errorText(error));
        }
        log(name, "cannot create a temp file: " + errorText(error));
        return SaveResult::Failed;
    }
    const std::string failure = writeSyncAndClose(fd, text);
    if (!failure.empty()) {
        log(name, "cannot write: " + failure);
        ::unlink(temp.c_str());
        return SaveResult::Failed;
    }
    if (::rename(temp.c_str(), fileFor(name).c_str()) != 0) {
        log(name, "could not replace the stored copy: " + lastError());
        ::unlink(temp.c_str());
        return SaveResult::Failed;
    }
    syncFolder();
    return SaveResult::Written;
}

engine::StoreBackend::SaveResult FileStoreBackend::stopSaving(const std::string& problem) {
    savingStopped_ = true;
    engine::DebugOutput::write("local stores: cannot save in " + folder_.string() + " (" + problem +
                               "); the game plays on, and nothing is saved until it is started again");
    return SaveResult::KeptInMemory;
}

// Makes the rename itself durable. The new copy is already in place, so a failure here is only logged.
void FileStoreBackend::syncFolder() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0) {
        engine::DebugOutput::write("local stores: cannot sync " + folder_.string() + ": " + lastError());
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace platform
