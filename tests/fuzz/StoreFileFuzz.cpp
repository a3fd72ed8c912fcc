// libFuzzer target: any bytes in a store file load as a JSON object that saves and loads back the
// same, or are set aside whole as a broken copy with the store starting empty; never a crash, a hang
// or undefined behaviour.
#include "engine/DebugOutput.h"
#include "engine/JsonDepth.h"
#include "platform/posix/FileStoreBackend.h"

#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string NAME = "fuzzed";

// One folder for the whole run, emptied before each input.
const fs::path& folder() {
    static const TempFolder made;
    return made.path();
}

void empty(const fs::path& path) {
    for (const auto& entry : fs::directory_iterator(path)) {
        fs::remove_all(entry.path());
    }
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// A loaded store is an object within the depth bound, and what is saved of it reads back unchanged.
void checkLoaded(const nlohmann::json& loaded) {
    require(loaded.is_object());
    require(!engine::JsonDepth::valueDeeperThan(loaded, engine::StoreBackend::MAX_DEPTH));
    platform::FileStoreBackend writer(folder());
    require(writer.save(NAME, loaded) == engine::StoreBackend::SaveResult::Written);
    platform::FileStoreBackend reader(folder());
    require(reader.load(NAME) == loaded);
}

// A refused store keeps its bytes, whole, under the first broken copy's name.
void checkSetAside(const std::string& bytes) {
    const fs::path file = folder() / (NAME + ".json");
    require(!fs::exists(file));
    require(readFile(file.string() + ".broken-1") == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::DebugOutput::redirect([](const std::string&) {}), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    empty(folder());
    writeFile(folder() / (NAME + ".json"), bytes);
    platform::FileStoreBackend backend(folder());
    if (const auto loaded = backend.load(NAME)) {
        checkLoaded(*loaded);
    } else {
        checkSetAside(bytes);
    }
    return 0;
}
