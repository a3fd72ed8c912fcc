#include "platform/common/RunOptions.h"

#include <gtest/gtest.h>

namespace {

using platform::RunOptions;

struct DesktopOptionCase {
    std::vector<std::string> args;
    std::optional<std::pair<int, int>> windowSize;
    std::optional<double> quitAfterMs;
    bool valid;
};

class DesktopOptionsTest : public ::testing::TestWithParam<DesktopOptionCase> {};

TEST_P(DesktopOptionsTest, ParsesWindowSizeAndQuitAfter) {
    std::string error;
    const RunOptions options = RunOptions::parse(GetParam().args, error);
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
    if (GetParam().valid) {
        EXPECT_EQ(options.windowSize, GetParam().windowSize);
        EXPECT_EQ(options.quitAfterMs, GetParam().quitAfterMs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Args, DesktopOptionsTest,
    ::testing::Values(
        DesktopOptionCase{{}, std::nullopt, std::nullopt, true},
        DesktopOptionCase{{"--window-size", "1280x1024"}, std::pair{1280, 1024}, std::nullopt, true},
        DesktopOptionCase{{"--window-size", "1x1", "--quit-after", "10000"}, std::pair{1, 1}, 10000.0, true},
        DesktopOptionCase{{"--quit-after", "0"}, std::nullopt, 0.0, true},
        DesktopOptionCase{{"--window-size", "1280"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "1280x"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "x1024"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "0x480"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "600x480x2"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "99999x480"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--quit-after", "-5"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--quit-after", "5s"}, std::nullopt, std::nullopt, false}));

} // namespace
