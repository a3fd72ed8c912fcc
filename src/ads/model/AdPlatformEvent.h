#pragma once

#include "events/RwEvent.h"

// An adapter asks the ad manager, by this event, to drop it from the interstitial rotation.
class AdPlatformEvent : public RwEvent {
public:
    static constexpr const char* AD_PLATFORM_DISPOSE = "ad_platform_dispose";

    using RwEvent::RwEvent;
};
