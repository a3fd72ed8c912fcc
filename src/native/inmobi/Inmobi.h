#pragma once

#include "ads/model/AdSize.h"
#include "native/AdBridge.h"

#include <memory>

// The bridge to the InMobi extension: banners and interstitials, as the AdMob one.
class Inmobi : public AdBridge {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.ad.inmobi";

    static constexpr AdSize BANNER{320, 50};
    static constexpr AdSize IAB_MRECT{300, 250};
    static constexpr AdSize IPAD_BANNER{468, 60};
    static constexpr AdSize IPAD_LEADERBOARD{728, 90};
    static constexpr AdSize TABLE_LANDSCAPE{120, 600};

    // Opens the extension on first use.
    static std::shared_ptr<Inmobi> getInstance();
    void dispose();

private:
    friend class NativeAdExtension;
    Inmobi();

    static std::weak_ptr<Inmobi> held_;
};
