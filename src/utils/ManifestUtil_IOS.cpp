#include "utils/ManifestUtil_IOS.h"

#include "ads/model/AdManifest.h"
#include "engine/Platform.h"
#include "model/LibConsts.h"
#include "utils/Log.h"

void ManifestUtil_IOS::initialize(const std::string&) {
    if (!LibConsts::manifest) {
        LibConsts::manifest = std::make_shared<AdManifest>();
    }
}

void ManifestUtil_IOS::tryPromotion(bool force) {
    Log::traced("tryPromotion", force);
    engine::Platform::current().activity.record("service", {"ManifestUtil_IOS", "tryPromotion"});
}
