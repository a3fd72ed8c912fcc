#pragma once

#include "ads/BridgedAdBase.h"

// InMobi: one property id for banners, interstitials and more apps.
class AdInmobi : public BridgedAdBase {
public:
    explicit AdInmobi(const AdManifest& manifest);

protected:
    void passIds() override;
    bool idsHaveForm() const override;
    std::optional<SizeTable> bannerSizes() const override;
};
