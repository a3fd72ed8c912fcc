#pragma once

// The cross-promotion strip. Until the strip is built, its start and its showing are only reported.
class PromotionUtil_IOS {
public:
    static constexpr double DEFAULT_Y = -999;

    void initialize();
    void show_topCenter(double y = DEFAULT_Y);
};
