#include "tools/SoundCase.h"
#include "tools/WavReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The folder the build fills for the game: the synthesised sounds, with any file from assets/sounds in
// place of its synthesised one. A replacement has to fit the length its sound asks for too.
class ShippedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(ShippedSound, IsAReadableWaveOfPlausibleLength) {
    const std::filesystem::path file = std::filesystem::path(TESSAMOR_SOUND_DIR) / (GetParam().name + ".wav");
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const WavReader reader(file);
    ASSERT_TRUE(reader.format()) << file << " is not a wave of plain samples";
    const std::optional<double> seconds = reader.seconds();
    ASSERT_TRUE(seconds) << file << " holds no complete samples";
    EXPECT_GE(*seconds, GetParam().minSeconds) << file;
    EXPECT_LE(*seconds, GetParam().maxSeconds) << file;
}

INSTANTIATE_TEST_SUITE_P(Build, ShippedSound, testing::ValuesIn(SoundCase::all()), nameOf<SoundCase>);

} // namespace
