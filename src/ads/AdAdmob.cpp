/*
 * Adapts AdBase's rules to AdMob by filling in, checking and passing on two unit ids.
 * AdBase::updateManifest runs readNetworkFields before idsHaveForm, so a borrowed banner id is
 * checked and passed on like any other.
 */
#include "ads/AdAdmob.h"

#include "ads/model/AdPlatform.h"
#include "native/admob/Admob.h"

namespace {
// A fixed prefix, the 16-digit publisher number, a slash and the 10-digit unit number.
constexpr const char* AD_UNIT_ID = "ca-app-pub-[0-9]{16}/[0-9]{10}";
} // namespace

AdAdmob::AdAdmob(const AdManifest& manifest)
    : BridgedAdBase(AdPlatform::ADMOB, manifest, Admob::getInstance()) {}

void AdAdmob::readNetworkFields() {
    if (ad_id1.empty() && !ad_id2.empty()) {
        ad_id1 = ad_id2;
    }
}

void AdAdmob::passIds() {
    // One unit id serves each placement, so it fills both arguments.
    bridge().setBannerKeys(ad_id1, ad_id1);
    bridge().setInterstitialKeys(ad_id2, ad_id2);
}

bool AdAdmob::idsHaveForm() const {
    return hasForm(ad_id1, AD_UNIT_ID) && hasForm(ad_id2, AD_UNIT_ID);
}

std::optional<AdBase::SizeTable> AdAdmob::bannerSizes() const {
    return SizeTable{Admob::BANNER, Admob::IAB_BANNER, Admob::IPAD_PORTRAIT, Admob::IPAD_LANDSCAPE,
                     Admob::IAB_MRECT};
}
