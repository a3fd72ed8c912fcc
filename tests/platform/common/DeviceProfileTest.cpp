/*
 * Checks how a system locale name is reduced to the game's language code, with encodings and
 * modifiers dropped and English as the fallback.
 */
#include "platform/common/DeviceProfile.h"

#include <gtest/gtest.h>

namespace {

using platform::DeviceProfile;

TEST(LanguageFromLocale, TakesTheLanguageAndForChineseItsRegion) {
    // For Chinese a region wins over the script, so zh_Hant_HK gives zh-HK. Without a region Hans
    // stands for CN and Hant for TW, and a bare zh stays as it is.
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-CN"},
        {"zh_TW.UTF-8", "zh-TW"},
        {"zh_Hans_CN.UTF-8", "zh-CN"},
        {"zh_Hans_CN", "zh-CN"},
        {"zh-Hans-CN", "zh-CN"},
        {"zh_Hant_TW", "zh-TW"},
        {"zh-Hant-TW.UTF-8", "zh-TW"},
        {"zh_Hans", "zh-CN"},
        {"zh_Hant", "zh-TW"},
        {"zh_Hant_HK.UTF-8", "zh-HK"},
        {"zh_HK", "zh-HK"},
        {"zh_CN@stroke", "zh-CN"},
        {"zh", "zh"},
        {"zh_", "zh"},
        {"ru_RU.UTF-8", "ru"},
        {"it", "it"},
        {"en_US", "en"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceProfile::languageFromLocale(c.locale), c.language) << c.locale;
    }
}

} // namespace
