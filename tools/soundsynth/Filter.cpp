/*
 * Builds second-order filters and runs samples through them. The factories derive coefficients
 * from a frequency, a Q and a sample rate; process then carries the last two inputs and outputs
 * from call to call, so samples must arrive in order.
 */
#include "soundsynth/Filter.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

// Dividing by a0 here makes its coefficient 1, so process needs no division per sample.
Filter::Filter(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Filter::Shape Filter::shapeOf(double hz, double q, int sampleRate) {
    const double omega = 2.0 * std::numbers::pi * hz / sampleRate;
    return {omega, std::sin(omega) / (2.0 * q)};
}

Filter Filter::lowPass(double hz, double q, int sampleRate) {
    const auto [omega, alpha] = shapeOf(hz, q, sampleRate);
    const double c = std::cos(omega);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::highPass(double hz, double q, int sampleRate) {
    const auto [omega, alpha] = shapeOf(hz, q, sampleRate);
    const double c = std::cos(omega);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::bandPass(double hz, double q, int sampleRate) {
    const auto [omega, alpha] = shapeOf(hz, q, sampleRate);
    return {alpha, 0.0, -alpha, 1 + alpha, -2 * std::cos(omega), 1 - alpha};
}

float Filter::process(float input) {
    const double output = b0_ * input + b1_ * input1_ + b2_ * input2_ - a1_ * output1_ - a2_ * output2_;
    // Shift the older value before overwriting the newer one, or both slots would hold the same
    // sample.
    input2_ = input1_;
    input1_ = input;
    output2_ = output1_;
    output1_ = output;
    return static_cast<float>(output);
}

// Filters in place and keeps the history afterwards, so a second wave would start with the first
// one's ringing.
void Filter::apply(Wave& wave) {
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = process(wave[i]);
    }
}

} // namespace soundsynth
