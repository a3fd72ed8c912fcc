/*
 * Sets up AdBase for Chartboost, with keys() as the one place that picks the id pair, so the form
 * check and the hand-over to the bridge agree on it.
 */
#include "ads/AdChartboost.h"

#include "ads/model/AdManifest.h"
#include "ads/model/AdPlatform.h"
#include "model/LibConsts.h"
#include "native/chartboost/Chartboost.h"

namespace {
constexpr const char* APP_ID = "[0-9a-f]{24}";
constexpr const char* APP_SIGNATURE = "[0-9a-f]{40}";
} // namespace

AdChartboost::AdChartboost(const AdManifest& manifest)
    : BridgedAdBase(AdPlatform::CHARTBOOST, manifest, Chartboost::getInstance()) {}

void AdChartboost::_init() {
    // With the interstitial switch on, _init is reached even if the fields are unusable, so the
    // ids need this check.
    if (usable()) {
        passIds();
    }
    BridgedAdBase::_init();
}

void AdChartboost::readNetworkFields() {
    ad_id1_amazon = manifest().ad_id1_amazon_chartboost;
    ad_id2_amazon = manifest().ad_id2_amazon_chartboost;
}

std::pair<std::string, std::string> AdChartboost::keys() const {
    if (LibConsts::targetAppStore == LibConsts::TARGET_APP_STORE_AMAZON) {
        return {ad_id1_amazon, ad_id2_amazon};
    }
    return {ad_id1, ad_id2};
}

void AdChartboost::passIds() {
    const auto [id, signature] = keys();
    bridge().setInterstitialKeys(id, signature);
    bridge().setMoreAppKeys(id, signature);
}

// Straight to the bridge, without the wrapper's log line.
void AdChartboost::showOnReceive() {
    bridge().showInterstitial();
}

bool AdChartboost::idsHaveForm() const {
    // Judges just the pair in use: a build for the Amazon store can pass with the ordinary ids
    // empty.
    const auto [id, signature] = keys();
    return hasForm(id, APP_ID) && hasForm(signature, APP_SIGNATURE);
}
