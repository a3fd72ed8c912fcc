#pragma once

#include "ads/BridgedAdBase.h"

#include <string>

// Chartboost: interstitials only, under the app id and signature, or under the Amazon pair in a build
// aimed at the Amazon store. It shows no banners, so it never joins the banner list.
class AdChartboost : public BridgedAdBase {
public:
    explicit AdChartboost(const AdManifest& manifest);

    std::string ad_id1_amazon;
    std::string ad_id2_amazon;

protected:
    void _init() override;
    void readNetworkFields() override;
    void passIds() override;
    bool idsHaveForm() const override;
    std::optional<SizeTable> bannerSizes() const override { return std::nullopt; }
    void showOnReceive() override;

private:
    // The (app id, signature) pair this build uses.
    std::pair<std::string, std::string> keys() const;
};
