#pragma once

#include "ads/BridgedAdBase.h"

// AdMob: the banner takes the first id, the interstitial the second; an empty banner id takes the
// interstitial's.
class AdAdmob : public BridgedAdBase {
public:
    explicit AdAdmob(const AdManifest& manifest);

protected:
    void readNetworkFields() override;
    void passIds() override;
    bool idsHaveForm() const override;
    std::optional<SizeTable> bannerSizes() const override;
};
