#pragma once

// The sizes of the promotion strip, in stage units.
class PromotionConst {
public:
    static constexpr double APP_ITEM_WIDTH = 64;
    static constexpr double APP_ITEM_HEIGHT = 64;
    static constexpr double APP_ITEM_GAP_X = 6;
};
