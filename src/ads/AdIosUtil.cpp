#include "ads/AdIosUtil.h"

#include "engine/Platform.h"

AdIosUtil& AdIosUtil::getInstance() {
    static AdIosUtil instance;
    return instance;
}

void AdIosUtil::showInterstitialAd() {
    engine::Platform::current().activity.record("ad", {"showInterstitialAd"});
}

void AdIosUtil::showBannerAd(bool small) {
    engine::Platform::current().activity.record("ad", {"showBannerAd", small});
}
