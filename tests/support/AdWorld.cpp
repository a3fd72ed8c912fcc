/*
 * Builds a platform from the test platform's parts, with its own host, log, random source, device
 * and settings, and installs it for the ad code. A test edits the manifest and then calls start,
 * which reads it.
 */
#include "AdWorld.h"

#include "ads/AdIosUtil.h"
#include "ads/model/AdPosition.h"
#include "model/LibConsts.h"
#include "platform/common/DeviceProfile.h"

#include <fstream>

namespace {
nlohmann::json shippedSettings() {
    std::ifstream in(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json");
    return nlohmann::json::parse(in);
}
} // namespace

AdWorld::AdWorld(const std::string& device, std::uint64_t seed) : random_(seed) {
    platform_ = std::make_unique<engine::Platform>(
        engine::Platform{test_.scheduler, test_.platform.stage, test_.symbols, test_.sound, test_.stores,
                         test_.http, test_.pictures, host, test_.system, activity, test_.lifecycle, random_,
                         platform::DeviceProfile::make(device, 600, 480).value(), shippedSettings()});
    engine::Platform::install(platform_.get());
    manifest_ = std::make_shared<AdManifest>();
    LibConsts::manifest = manifest_;
}

AdWorld::~AdWorld() {
    AdIosUtil::restoreDefaults();
    // Done in the body because platform_ is freed right after it, and the installed pointer must
    // not be left on it.
    engine::Platform::install(&test_.platform);
}

void AdWorld::start() {
    AdIosUtil& ads = AdIosUtil::getInstance();
    ads.enable(manifest_->ad_enable_all);
    ads.init(*manifest_);
    ads.setBannerAligh(AdPosition::BOTTOM_CENTER);
}
