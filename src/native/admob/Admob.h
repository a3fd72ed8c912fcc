#pragma once

#include "ads/model/AdSize.h"
#include "native/AdBridge.h"

#include <memory>

// The bridge to the AdMob extension: banners and interstitials.
class Admob : public AdBridge {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.ad.admob";

    static constexpr AdSize BANNER{320, 50};
    static constexpr AdSize IAB_MRECT{300, 250};
    static constexpr AdSize IAB_BANNER{468, 60};
    static constexpr AdSize IAB_LEADERBOARD{728, 90};
    static constexpr AdSize SMART_BANNER{-1, -2};
    static constexpr AdSize IAB_WIDE_SKYSCRAPER{160, 600};
    static constexpr AdSize IPHONE_LANDSCAPE{480, 32};
    static constexpr AdSize IPAD_PORTRAIT{769, 90}; // 769, as the extension has it
    static constexpr AdSize IPAD_LANDSCAPE{1024, 90};

    // Opens the extension on first use.
    static std::shared_ptr<Admob> getInstance();
    void dispose();

private:
    friend class NativeAdExtension;
    Admob();

    static std::weak_ptr<Admob> held_;
};
