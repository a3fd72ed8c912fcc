/*
 * Measures how much of a sine wave a filter lets through and checks it against a range. Each case
 * brings a function that makes its filter, a probe frequency and the least and greatest gain
 * allowed. The gain comes from the filtered wave alone, which works because the probe has an
 * amplitude of one.
 */
#include "soundsynth/Filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using soundsynth::Filter;
using soundsynth::Wave;

namespace {

// How much of a steady sine gets through, once the filter has settled.
double gainAt(Filter filter, double hz) {
    Wave wave(0.2);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * wave.timeOf(i)));
    }
    filter.apply(wave);
    double sum = 0.0;
    // The first half is skipped because it holds the filter's response to the sudden start. The
    // 0.1 s that remain hold ten whole cycles of a 100 Hz probe.
    const std::size_t settled = wave.size() / 2;
    for (std::size_t i = settled; i < wave.size(); ++i) {
        sum += static_cast<double>(wave[i]) * wave[i];
    }
    // A sine of amplitude A has a mean square of A * A / 2, so doubling the mean before the root
    // gives A, which is the gain.
    return std::sqrt(2.0 * sum / static_cast<double>(wave.size() - settled));
}

struct FilterCase {
    std::string name;
    std::function<Filter()> make;
    double probeHz;
    double minGain;
    double maxGain;
};

// GoogleTest prints a parameter through this operator when a test fails.
std::ostream& operator<<(std::ostream& out, const FilterCase& filter) {
    return out << filter.name;
}

class FilterResponse : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsTheProbe) {
    const double gain = gainAt(GetParam().make(), GetParam().probeHz);
    EXPECT_GE(gain, GetParam().minGain);
    EXPECT_LE(gain, GetParam().maxGain);
}

INSTANTIATE_TEST_SUITE_P(
    Filter, FilterResponse,
    testing::Values(
        FilterCase{"LowPassKeepsBass", [] { return Filter::lowPass(1000, 0.7); }, 100, 0.95, 1.05},
        FilterCase{"LowPassStopsTreble", [] { return Filter::lowPass(1000, 0.7); }, 8000, 0.0, 0.03},
        FilterCase{"HighPassKeepsTreble", [] { return Filter::highPass(1000, 0.7); }, 8000, 0.95, 1.05},
        FilterCase{"HighPassStopsBass", [] { return Filter::highPass(1000, 0.7); }, 100, 0.0, 0.03},
        FilterCase{"BandPassIsUnityAtItsCentre", [] { return Filter::bandPass(2000, 10); }, 2000, 0.95, 1.05},
        FilterCase{"BandPassStopsAnOctaveAway", [] { return Filter::bandPass(2000, 10); }, 4000, 0.0, 0.1}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

} // namespace
