#pragma once

#include "native/AdBridge.h"

#include <memory>

// The bridge to the Chartboost extension: interstitials and the more-apps page, no banners. Its
// interstitial set-up takes the app id and the app signature; it does not run on iOS below 6.
class Chartboost : public AdBridge {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.ad.chartboost";

    // Opens the extension on first use.
    static std::shared_ptr<Chartboost> getInstance();
    void dispose();

    bool supportDevice() const override;
    bool supportedBanner() const override { return false; }
    bool supportedMoreApp() const override { return supportDevice(); }
    // Kept as given, no text included.
    void setTesting(std::optional<std::string> text) override;

    void cacheMoreApp();
    void showMoreApp();
    bool isMoreAppReady();

    void setAnimationsOff(bool flag);
    void displayLoadingViewForMoreApps(bool flag);
    void cacheMoreAppsAfterDismissMoreApps(bool flag);

    // The iOS major version in an OS text such as "iPhone OS 5.1 iPhone3,1"; nothing when it has none.
    static std::optional<double> iosVersion(const std::string& osText);

protected:
    nlohmann::json interstitialSetUp(const Keys& keys) const override {
        return nlohmann::json::array({keys.first, keys.second});
    }
    bool sends(const std::string& code) const override;

private:
    friend class NativeAdExtension;
    Chartboost();

    static std::weak_ptr<Chartboost> held_;
};
