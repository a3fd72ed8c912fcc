#pragma once

#include "ads/model/AdManifest.h"

// The China default set: the same keys and types as the standard set, with Baidu in the rotation
// and the banner, iAd out of both, and the links Chinese-language players can reach.
class AdManifest_china : public AdManifest {
public:
    AdManifest_china();
};
