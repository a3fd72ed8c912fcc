#pragma once

#include <memory>
#include <string>

class AdManifest;
class PromotionUtil_IOS;

// The ad manifest loader: fills the registry's manifest at once from the stored copy or the built-in
// defaults, downloads the server's copy, stores it, and hands over to the ad manager.
class ManifestUtil_IOS {
public:
    static constexpr const char* GAME_AD_MANIFEST = "game_ad_manifest";
    static constexpr int BANNER_REPEAT_MS = 60000;
    static constexpr int PROMOTION_REPEAT_MS = 500;
    // The promotion prompt was shown in this run.
    static bool isAlreadyShowPromotion;

    ManifestUtil_IOS();
    ~ManifestUtil_IOS();
    ManifestUtil_IOS(const ManifestUtil_IOS&) = delete;
    ManifestUtil_IOS& operator=(const ManifestUtil_IOS&) = delete;

    // The argument has no effect; the download's outcome arrives later, between ticks.
    void initialize(const std::string& localPath);
    // The start-up promotion prompt, at most once a run unless forced; "Yes" opens the promoted app's
    // store page.
    void tryPromotion(bool force = false);

    // Where this start's download goes: the platform's folder, the app's id, the China suffix.
    static std::string downloadUrl(const AdManifest& manifest);

private:
    void mergeStartCopy();
    void download(const std::string& url);
    void onDownloaded(const std::string& body);
    void onDownloadFailed(const std::string& heading, const std::string& message);
    void initAdManager();
    void showBannerWhenSplashIsGone();
    void startPromotionStrip();
    void onPromotionDeclined();

    std::shared_ptr<AdManifest> manifest_;
    std::unique_ptr<PromotionUtil_IOS> promotion_;
    // Handlers of a download still under way check it, so an outcome after this loader is gone is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
