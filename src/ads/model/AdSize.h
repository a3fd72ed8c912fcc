#pragma once

#include <optional>

// A banner size in device pixels. The slot constants name the five rows of an adapter's size table.
class AdSize {
public:
    static constexpr int PHONE_PORTRAIT = 0;
    static constexpr int PHONE_LANDSCAPE = 1;
    static constexpr int PAD_PORTRAIT = 2;
    static constexpr int PAD_LANDSCAPE = 3;
    static constexpr int IAB_MRECT = 4;
    static constexpr int SLOTS = 5;

    constexpr AdSize() = default;
    constexpr AdSize(int w, int h) : width(w), height(h) {}

    // False when there is no other size.
    bool equals(const std::optional<AdSize>& other) const {
        return other && other->width == width && other->height == height;
    }

    int width = 320;
    int height = 50;
};
