// libFuzzer target: any text given to the manifest merge ends in a record that writes out and reads
// back unchanged, without a crash, a hang or undefined behaviour.
#include "ads/model/AdManifest.h"
#include "engine/DebugOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::DebugOutput::redirect([](const std::string&) {}), true);
    (void)quiet;
    AdManifest manifest;
    manifest.mergeText(std::string(reinterpret_cast<const char*>(data), size));
    const nlohmann::json written = manifest.toJson();
    AdManifest copy;
    if (copy.mergeJson(written) != static_cast<int>(AdManifest::fields().size()) ||
        copy.toJson() != written) {
        std::abort();
    }
    return 0;
}
