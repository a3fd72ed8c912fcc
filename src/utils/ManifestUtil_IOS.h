#pragma once

#include <string>

// The ad manifest loader. For now it fills the registry's manifest with the built-in defaults; the
// stored copy, the download and the hand-over to the ad manager come with the advertising feature.
class ManifestUtil_IOS {
public:
    void initialize(const std::string& localPath);
    void tryPromotion(bool force = false);
};
