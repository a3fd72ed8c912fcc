#include "model/promotion/PromotionUtil_IOS.h"

#include "engine/Platform.h"

void PromotionUtil_IOS::initialize() {
    engine::Platform::current().activity.record("service", {"PromotionUtil_IOS", "initialize"});
}

void PromotionUtil_IOS::show_topCenter(double y) {
    engine::Platform::current().activity.record("service", {"PromotionUtil_IOS", "show_topCenter", y});
}
