/*
 * Supplies AdBase with InMobi's id check, key passing and banner sizes; loading, showing and
 * events are left to the base classes.
 */
#include "ads/AdInmobi.h"

#include "ads/model/AdPlatform.h"
#include "native/inmobi/Inmobi.h"

namespace {
constexpr const char* PROPERTY_ID = "[0-9a-f]{32}";
} // namespace

AdInmobi::AdInmobi(const AdManifest& manifest)
    : BridgedAdBase(AdPlatform::INMOBI, manifest, Inmobi::getInstance()) {}

void AdInmobi::passIds() {
    // The same pair goes to three services, so idsHaveForm must accept both ids before
    // updateManifest lets this run.
    bridge().setBannerKeys(ad_id1, ad_id2);
    bridge().setInterstitialKeys(ad_id1, ad_id2);
    bridge().setMoreAppKeys(ad_id1, ad_id2);
}

bool AdInmobi::idsHaveForm() const {
    return hasForm(ad_id1, PROPERTY_ID) && hasForm(ad_id2, PROPERTY_ID);
}

// Tablets take the leaderboard whichever way they are held.
std::optional<AdBase::SizeTable> AdInmobi::bannerSizes() const {
    return SizeTable{Inmobi::BANNER, Inmobi::IPAD_BANNER, Inmobi::IPAD_LEADERBOARD, Inmobi::IPAD_LEADERBOARD,
                     Inmobi::IAB_MRECT};
}
