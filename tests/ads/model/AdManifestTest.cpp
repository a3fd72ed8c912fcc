#include "ads/model/AdManifest.h"

#include "../../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

const json STANDARD = {
    {"manifest_url", ""},
    {"is_show_banner_on_game_view", false},
    {"is_show_promotion_on_start", false},
    {"ad_enable_all", true},
    {"walkthrough", ""},
    {"interstitial_frequency", 1},
};

TEST(AdManifestDefaults, WithoutAPlatformTheLinksAreEmpty) {
    EXPECT_EQ(AdManifest().toJson(), STANDARD);
}

TEST(AdManifestDefaults, TheLinksComeFromTheShippedSettings) {
    struct SettingsCase {
        json settings;
        std::string manifestUrl;
        std::string walkthrough;
    };
    const std::vector<SettingsCase> cases = {
        {{{"manifest_url", "http://config.example/public/project/"},
          {"walkthrough_url", "https://v.example/watch?v=x"}},
         "http://config.example/public/project/",
         "https://v.example/watch?v=x"},
        {{{"manifest_url", 42}, {"walkthrough", "https://v.example/watch?v=x"}}, "", ""},
        {json::object(), "", ""},
        {json::array({"manifest_url"}), "", ""},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.settings.dump());
        TestPlatform test;
        test.platform.settings = c.settings;
        const AdManifest manifest;
        EXPECT_EQ(manifest.manifest_url, c.manifestUrl);
        EXPECT_EQ(manifest.walkthrough, c.walkthrough);
        EXPECT_EQ(manifest.interstitial_frequency, 1);
        EXPECT_TRUE(manifest.ad_enable_all);
    }
}

TEST(AdManifestFields, EachKnownNameHasItsType) {
    const std::vector<std::pair<std::string, AdManifest::Field::Type>> cases = {
        {"manifest_url", AdManifest::Field::Text},
        {"walkthrough", AdManifest::Field::Text},
        {"is_show_banner_on_game_view", AdManifest::Field::Truth},
        {"is_show_promotion_on_start", AdManifest::Field::Truth},
        {"ad_enable_all", AdManifest::Field::Truth},
        {"interstitial_frequency", AdManifest::Field::Whole},
    };
    EXPECT_EQ(AdManifest::fields().size(), cases.size());
    for (const auto& [name, type] : cases) {
        const AdManifest::Field* field = AdManifest::field(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->type(), type) << name;
    }
    EXPECT_EQ(AdManifest::field("ad_enable_banner_admob"), nullptr);
}

struct SetCase {
    std::string name;
    json value;
    bool taken;
};

TEST(AdManifestSet, TakesOnlyValuesOfTheFieldsType) {
    const std::vector<SetCase> cases = {
        {"interstitial_frequency", 3, true},
        {"interstitial_frequency", 0, true},
        {"interstitial_frequency", 4.0, true},
        {"interstitial_frequency", 2147483647, true},
        {"interstitial_frequency", -2147483647 - 1, true},
        {"interstitial_frequency", 2147483648LL, false},
        {"interstitial_frequency", -2147483649LL, false},
        {"interstitial_frequency", 18446744073709551615ULL, false},
        {"interstitial_frequency", 2.5, false},
        {"interstitial_frequency", "3", false},
        {"interstitial_frequency", true, false},
        {"ad_enable_all", false, true},
        {"ad_enable_all", 0, false},
        {"ad_enable_all", "false", false},
        {"is_show_banner_on_game_view", true, true},
        {"walkthrough", "https://v.example/watch?v=y", true},
        {"walkthrough", 5, false},
        {"manifest_url", nullptr, false},
        {"manifest_url", json::object(), false},
        {"ad_enable_banner_admob", true, false},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name + " = " + c.value.dump());
        AdManifest manifest;
        const json before = manifest.toJson();
        EXPECT_EQ(manifest.set(c.name, c.value), c.taken);
        json expected = before;
        if (c.taken) {
            expected[c.name] = c.value;
        }
        EXPECT_EQ(manifest.toJson(), expected);
        EXPECT_EQ(manifest.get(c.name), c.taken ? c.value : before.value(c.name, json()));
    }
}

TEST(AdManifestSet, ReachesThePublicField) {
    AdManifest manifest;
    manifest.set("interstitial_frequency", 3);
    manifest.set("is_show_banner_on_game_view", true);
    manifest.set("walkthrough", "w");
    EXPECT_EQ(manifest.interstitial_frequency, 3);
    EXPECT_TRUE(manifest.is_show_banner_on_game_view);
    EXPECT_EQ(manifest.walkthrough, "w");
    manifest.is_show_promotion_on_start = true;
    EXPECT_EQ(manifest.get("is_show_promotion_on_start"), json(true));
}

TEST(AdManifestMerge, TakesKnownKeysOfTheRightTypeAndCountsThem) {
    AdManifest manifest;
    const json received = {
        {"interstitial_frequency", 3},         {"ad_enable_all", "yes"},
        {"is_show_banner_on_game_view", true}, {"walkthrough", "https://v.example/watch?v=z"},
        {"app_id", "com.example.sequel"},      {"is_show_promotion_on_start", 1.5}};
    EXPECT_EQ(manifest.mergeJson(received), 3);
    json expected = STANDARD;
    expected["interstitial_frequency"] = 3;
    expected["is_show_banner_on_game_view"] = true;
    expected["walkthrough"] = "https://v.example/watch?v=z";
    EXPECT_EQ(manifest.toJson(), expected);
}

TEST(AdManifestMerge, SomethingOtherThanAnObjectTakesNothing) {
    for (const json& received : {json::array({1, 2}), json("text"), json(nullptr), json(7)}) {
        AdManifest manifest;
        EXPECT_EQ(manifest.mergeJson(received), 0);
        EXPECT_EQ(manifest.toJson(), STANDARD);
    }
}

TEST(AdManifestMerge, AWrittenRecordReadsBackWhole) {
    AdManifest original;
    original.mergeJson(json{{"interstitial_frequency", -7},
                            {"ad_enable_all", false},
                            {"is_show_promotion_on_start", true},
                            {"manifest_url", "http://m.example/public/project/"}});
    AdManifest copy;
    EXPECT_EQ(copy.mergeJson(original.toJson()), static_cast<int>(AdManifest::fields().size()));
    EXPECT_EQ(copy.toJson(), original.toJson());
}

} // namespace
