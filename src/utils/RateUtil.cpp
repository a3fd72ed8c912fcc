#include "utils/RateUtil.h"

#include "utils/Log.h"

void RateUtil::init() {
    Log::traced("RateUtil", "init");
}

void RateUtil::onAppActivate() {
    Log::traced("RateUtil", "onAppActivate");
}
