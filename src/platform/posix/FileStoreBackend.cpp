#include "platform/posix/FileStoreBackend.h"

#include "engine/DebugOutput.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

void log(const std::string& name, const std::string& message) {
    engine::DebugOutput::write("local store '" + name + "': " + message);
}

std::string lastError() {
    return std::generic_category().message(errno);
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool acceptsName(const std::string& name) {
    if (!name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), isNameCharacter)) {
        return true;
    }
    log(name, "refused: a store name is letters, digits, '_', '-' and '.', not starting with '.'");
    return false;
}

bool pathIsFree(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

std::optional<nlohmann::json> readObject(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// Keeps an unreadable file under a name no earlier broken copy uses, so nothing stored is lost.
void setAside(const std::string& name, const fs::path& file) {
    int n = 1;
    while (!pathIsFree(file.string() + ".broken-" + std::to_string(n))) {
        ++n;
    }
    const fs::path kept = file.string() + ".broken-" + std::to_string(n);
    std::error_code error;
    fs::rename(file, kept, error);
    if (error) {
        log(name, "unreadable and could not be set aside: " + error.message());
        return;
    }
    log(name, "unreadable, starting empty; the old file is kept as " + kept.string());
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
    const fs::path file = fileFor(name);
    if (pathIsFree(file)) {
        return std::nullopt;
    }
    auto parsed = readObject(file);
    if (!parsed) {
        setAside(name, file);
    }
    return parsed;
}

bool FileStoreBackend::save(const std::string& name, const nlohmann::json& data) {
    if (!acceptsName(name)) {
        return false;
    }
    if (!data.is_object()) {
        log(name, "refused: a store holds a JSON object");
        return false;
    }
    if (!ensureFolder()) {
        return false;
    }
    const auto temp = writeTemp(name, data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!temp) {
        return false;
    }
    if (::rename(temp->c_str(), fileFor(name).c_str()) != 0) {
        log(name, "could not replace the stored copy: " + lastError());
        ::unlink(temp->c_str());
        return false;
    }
    syncFolder();
    return true;
}

bool FileStoreBackend::ensureFolder() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        engine::DebugOutput::write("local stores: cannot create " + folder_.string() + ": " +
                                   error.message());
        return false;
    }
    return true;
}

// The temp name starts with '.', which no store name may, so it never clashes with a store.
std::optional<fs::path> FileStoreBackend::writeTemp(const std::string& name, const std::string& text) const {
    std::string path = (folder_ / ("." + name + ".json.tmp-XXXXXX")).string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        log(name, "cannot create a temp file: " + lastError());
        return std::nullopt;
    }
    const std::string failure = writeSyncAndClose(fd, text);
    if (!failure.empty()) {
        log(name, "cannot write: " + failure);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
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
