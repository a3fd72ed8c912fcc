/*
 * Overrides nine fields once the base constructor has filled the standard set; every field not
 * assigned here keeps its standard value.
 */
#include "ads/model/AdManifest_china.h"

AdManifest_china::AdManifest_china() {
    ad_enable_interstitial_baidu = true;
    ad_enable_banner_baidu = true;
    ad_interstitial_times_baidu = 1;
    ad_banner_ration_baidu = 900;
    ad_enable_interstitial_iad = false;
    ad_enable_banner_iad = false;
    ad_banner_ration_iad = 100;
    walkthrough = shippedSetting("walkthrough_url_china");
    sequel_app = googlePlayPage(shippedSetting("sequel_package_id"));
}
