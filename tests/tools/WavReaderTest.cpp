/*
 * Damages or extends a valid WAV file in memory, writes it back and checks what WavReader still
 * finds in it. Each case holds the change and the format and length expected afterwards. The
 * fixture's read() does the whole round trip, so the test itself only compares results.
 */
#include "tools/WavReader.h"
#include "soundsynth/Wave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int RATE = 8000;
// A quarter of a second at 8000 Hz is 2000 samples, or 4000 bytes of data. The value is exact in
// binary, so the length can be compared for equality.
constexpr double SECONDS = 0.25;

// What a change to a freshly written mono 16-bit file leaves for the reader to find.
struct ReadCase {
    std::string name;
    std::function<void(Bytes&)> change;
    bool hasFormat;
    std::optional<double> seconds;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& readCase) {
    return out << readCase.name;
}

void insertAfterFormat(Bytes& bytes, const Bytes& chunk) {
    // The "data" chunk starts at 36, after 12 bytes of form header and the 8 + 16 bytes of the
    // "fmt " chunk. The size in the form header is not updated, which WavReader does not look at.
    bytes.insert(bytes.begin() + 36, chunk.begin(), chunk.end());
}

class WavReaderTest : public testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("wavreader-" + std::to_string(::getpid()) + "-" + GetParam().name + ".wav");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // Starts from a fresh file on each call. The output stream is a temporary that closes at the
    // end of its statement, so the bytes are on file before the last reader opens it.
    WavReader read() const {
        soundsynth::Wave(SECONDS, RATE).write(path_);
        Bytes bytes = WavReader(path_).bytes();
        GetParam().change(bytes);
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return WavReader(path_);
    }

    std::filesystem::path path_;
};

TEST_P(WavReaderTest, FindsTheFormatAndLengthOnlyWhereTheFileHoldsThem) {
    const WavReader reader = read();
    const auto format = reader.format();
    // The test stops here on a mismatch; the fields are then compared only when a format was
    // found.
    ASSERT_EQ(format.has_value(), GetParam().hasFormat);
    if (format) {
        EXPECT_EQ(format->encoding, 1u);
        EXPECT_EQ(format->channels, 1u);
        EXPECT_EQ(format->sampleRate, static_cast<std::uint32_t>(RATE));
        EXPECT_EQ(format->bitsPerSample, 16u);
    }
    // Two empty optionals compare equal, so this line also covers the cases with no length.
    EXPECT_EQ(reader.seconds(), GetParam().seconds);
}

// CutShort and WithoutSamples leave the "fmt " chunk whole and so keep a format but lose the
// length. FieldsDisagree sets the block size to 4 where one 16-bit channel needs 2.
INSTANTIATE_TEST_SUITE_P(
    Files, WavReaderTest,
    testing::Values(ReadCase{"AsWritten", [](Bytes&) {}, true, SECONDS},
                    // An odd-sized chunk is padded to an even length before the next one.
                    ReadCase{"OtherChunkBeforeTheSamples",
                             [](Bytes& b) {
                                 // The size says 3 while four bytes follow; the last is padding
                                 // the reader must step over to reach "data".
                                 insertAfterFormat(b, {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});
                             },
                             true, SECONDS},
                    ReadCase{"CutShort", [](Bytes& b) { b.pop_back(); }, true, std::nullopt},
                    ReadCase{"WithoutSamples", [](Bytes& b) { b.resize(36); }, true, std::nullopt},
                    ReadCase{"FieldsDisagree", [](Bytes& b) { b[32] = 4; }, false, std::nullopt},
                    ReadCase{"NotAWave", [](Bytes& b) { b = {'R', 'I', 'F', 'F', ',', ' ', 'n', 'o'}; },
                             false, std::nullopt},
                    ReadCase{"Empty", [](Bytes& b) { b.clear(); }, false, std::nullopt}),
    [](const auto& info) { return info.param.name; });

} // namespace
