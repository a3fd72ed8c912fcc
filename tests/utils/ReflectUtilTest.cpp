#include "utils/ReflectUtil.h"

#include "ads/model/AdManifest.h"

#include <gtest/gtest.h>

namespace {

TEST(ReflectUtil, ListsEveryFieldOfTheTableWithItsCurrentValue) {
    AdManifest manifest;
    manifest.interstitial_frequency = 4;
    manifest.walkthrough = "https://example.org/walkthrough";
    for (const bool writableOnly : {false, true}) {
        const nlohmann::json properties = ReflectUtil::getPropertyList(manifest, writableOnly);
        ASSERT_EQ(properties.size(), AdManifest::fields().size());
        for (const AdManifest::Field& field : AdManifest::fields()) {
            EXPECT_EQ(properties.at(field.name), manifest.get(field.name)) << field.name;
        }
        EXPECT_EQ(properties.at("interstitial_frequency"), 4);
        EXPECT_EQ(properties.at("walkthrough"), "https://example.org/walkthrough");
    }
}

} // namespace
