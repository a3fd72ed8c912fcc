/*
 * Pins down the default values of AdManifest and its China variant, and the rules by which
 * received JSON changes them. The expected records are built as JSON from SETTINGS and compared
 * with toJson() as a whole, so a change to a field that should have stayed the same also fails.
 * The merge tests send text through mergeText or JSON through mergeJson and cover conversion,
 * unknown keys, bad input and very large input. The last test reads the project's own settings
 * file and checks the form of its values.
 */
#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"

#include "../../support/CapturedDebugOutput.h"
#include "../../support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// No two values are the same, so a manifest field filled from the wrong setting shows up in the
// comparison.
const json SETTINGS = {
    {"manifest_url", "http://config.example/public/project/"},
    {"walkthrough_url", "https://www.youtube.com/watch?v=AAAAAAAAAAA"},
    {"walkthrough_url_china", "https://v.youku.com/v_show/id_XBBBB.html"},
    {"sequel_package_id", "com.example.sequel"},
    {"featured_package_id", "com.example.featured"},
    {"wechat_app_id", "wx00000000000000aa"},
    {"admob_banner_id", "ca-app-pub-1111111111111111/0000000001"},
    {"admob_interstitial_id", "ca-app-pub-1111111111111111/0000000002"},
    {"chartboost_app_id", "cb-id"},
    {"chartboost_app_signature", "cb-signature"},
    {"chartboost_amazon_app_id", "cb-amazon-id"},
    {"chartboost_amazon_app_signature", "cb-amazon-signature"},
    {"inmobi_property_id", "inmobi-id"},
    {"baidu_app_id", "baidu-id"},
};

// Builds the nine fields that each network has, with the network's short name at the end of every
// key. The two slot-like numbers differ: ration is the place in the interstitial rotation,
// bannerRation the weight in the banner list.
json network(const std::string& n, bool interstitial, bool banner, bool atStart, bool cache,
             const std::string& id1, const std::string& id2, int ration, int times, int bannerRation) {
    return {{"ad_enable_interstitial_" + n, interstitial},
            {"ad_enable_banner_" + n, banner},
            {"ad_show_interstitial_at_game_start_" + n, atStart},
            {"ad_cache_interstitial_" + n, cache},
            {"ad_id1_" + n, id1},
            {"ad_id2_" + n, id2},
            {"ad_interstitial_ration_" + n, ration},
            {"ad_interstitial_times_" + n, times},
            {"ad_banner_ration_" + n, bannerRation}};
}

// The standard set over SETTINGS.
json standardDefaults() {
    // The general link fields hold this full page address, while the Amazon and Samsung fields
    // hold the bare package id.
    const std::string featuredPage = "https://play.google.com/store/apps/details?id=com.example.featured";
    json expected = {
        {"manifest_url", "http://config.example/public/project/"},
        {"app_id", "com.example.sequel"},
        {"url_moregame", featuredPage},
        {"url_moregame_amazon", "com.example.featured"},
        {"url_moregame_samsung", "com.example.featured"},
        {"url_allgame", featuredPage},
        {"is_landscape", true},
        {"is_enable_rate", false},
        {"is_enable_illegal_rate", false},
        {"is_show_interstitial_on_start", false},
        {"is_show_banner_on_game_view", false},
        {"is_show_promotion_on_start", false},
        {"promotion_app", "com.example.featured"},
        {"is_force_user_promotion", false},
        {"ad_enable_all", true},
        {"ad_hide_banner_when_interstitial", true},
        {"walkthrough", "https://www.youtube.com/watch?v=AAAAAAAAAAA"},
        {"is_moregame_target_one", false},
        {"is_moregame_linkto_all_apps", true},
        {"sequel_app", "com.example.sequel"},
        {"app_link", "https://play.google.com/store/apps/details?id=com.example.sequel"},
        {"interstitial_frequency", 1},
        {"hints_rate", 5},
        {"hints_share", 5},
        {"rate_for_walkthrough", true},
        {"share_for_walkthrough", false},
        {"hints_default", 5},
        {"promotion_enable", false},
        {"wechatAppId", "wx00000000000000aa"},
        {"is_scale_y_small_banner", false},
        {"is_scale_y_large_banner", true},
        {"ad_id1_amazon_chartboost", "cb-amazon-id"},
        {"ad_id2_amazon_chartboost", "cb-amazon-signature"},
    };
    // The 33 general fields above and nine for each of five networks make 33 + 45 = 78, the count
    // the tests expect. For AdMob id1 is the banner id and id2 the interstitial id.
    expected.update(network("admob", true, true, true, false, "ca-app-pub-1111111111111111/0000000001",
                            "ca-app-pub-1111111111111111/0000000002", 1, 1, 100));
    expected.update(network("chartboost", true, false, false, false, "cb-id", "cb-signature", 2, 999, 0));
    // InMobi and Baidu have a single id in the settings, which fills both id fields.
    expected.update(network("inmobi", false, false, false, false, "inmobi-id", "inmobi-id", 3, 2, 100));
    expected.update(network("baidu", false, false, false, false, "baidu-id", "baidu-id", 4, 2, 100));
    expected.update(network("iad", true, true, false, true, "", "", 5, 3, 900));
    return expected;
}

// Laid over the standard record with update(), which replaces just these keys. The banner weights
// of Baidu and iad trade places, 100 against 900, and sequel_app becomes a full link where the
// standard set has a bare package id.
const json CHINA_DIFFERENCES = {
    {"ad_enable_interstitial_baidu", true},
    {"ad_enable_banner_baidu", true},
    {"ad_interstitial_times_baidu", 1},
    {"ad_banner_ration_baidu", 900},
    {"ad_enable_interstitial_iad", false},
    {"ad_enable_banner_iad", false},
    {"ad_banner_ration_iad", 100},
    {"walkthrough", "https://v.youku.com/v_show/id_XBBBB.html"},
    {"sequel_app", "https://play.google.com/store/apps/details?id=com.example.sequel"},
};

// Gives each test a platform with SETTINGS in place and a capture of the debug output.
class AdManifestTest : public ::testing::Test {
protected:
    // The settings must be there before a test builds an AdManifest, because its default ids and
    // links come from them.
    AdManifestTest() { test.platform.settings = SETTINGS; }

    TestPlatform test;
    CapturedDebugOutput output;
};

TEST_F(AdManifestTest, TheStandardSetHasEveryFieldWithItsDefault) {
    const json standard = AdManifest().toJson();
    // The count is checked apart from the content, so a field that was added or lost is easy to
    // tell from a changed value.
    EXPECT_EQ(standard.size(), 78u);
    EXPECT_EQ(standard, standardDefaults());
}

TEST_F(AdManifestTest, TheChinaSetDiffersOnlyWhereTheChinaDefaultsDo) {
    json expected = standardDefaults();
    expected.update(CHINA_DIFFERENCES);
    EXPECT_EQ(AdManifest_china().toJson(), expected);
}

// Checks the field table against a live record: unique names, lookup by name, and a declared type
// that fits the JSON value.
TEST_F(AdManifestTest, TheFieldTableNamesEachFieldOnceWithTheTypeOfItsValue) {
    const auto fields = AdManifest::fields();
    ASSERT_EQ(fields.size(), 78u);
    std::set<std::string> names;
    const AdManifest manifest;
    for (const AdManifest::Field& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(names.insert(field.name).second);
        // Compares addresses, not content: fields() has to give a view of the same table that
        // field() searches. A copied container would fail here.
        EXPECT_EQ(AdManifest::field(field.name), &field);
        const json value = manifest.get(field.name);
        // A value that is neither text nor a truth value counts as a whole number, so a field of a
        // fourth kind would need a new branch here.
        const AdManifest::Field::Type expected = value.is_string()    ? AdManifest::Field::Text
                                                 : value.is_boolean() ? AdManifest::Field::Truth
                                                                      : AdManifest::Field::Whole;
        EXPECT_EQ(field.type(), expected);
    }
    // An unknown name is not an error: the lookup gives a null pointer and get() a JSON null.
    EXPECT_EQ(AdManifest::field("no_such_field"), nullptr);
    EXPECT_TRUE(manifest.get("no_such_field").is_null());
}

TEST(AdManifestWithoutSettings, IdsAndLinksAreEmptyAndTheRestStandard) {
    json expected = standardDefaults();
    // Only text depends on the settings. Even app_link, which is a store address followed by the
    // package id, must be empty and not an address with nothing after it.
    for (auto& [key, value] : expected.items()) {
        if (value.is_string()) {
            value = "";
        }
    }
    EXPECT_EQ(AdManifest().toJson(), expected);
}

// One received JSON text, the single field it names, and the value that field must have after the
// merge.
struct ConversionCase {
    std::string received;
    std::string field;
    json expected;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.received;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class AdManifestMergeConversion : public AdManifestTest,
                                  public ::testing::WithParamInterface<ConversionCase> {};

// The text "false" gives true because it is not empty, and an empty object gives true as well.
// -7.9 becomes -7, not -8, and 4294967297, which is 2^32 + 1, wraps to 1.
INSTANTIATE_TEST_SUITE_P(
    TheMergeRule, AdManifestMergeConversion,
    ::testing::Values(
        // To a truth value: false, 0, null and the empty text are false.
        ConversionCase{R"({"is_landscape": "false"})", "is_landscape", true},
        ConversionCase{R"({"is_landscape": ""})", "is_landscape", false},
        ConversionCase{R"({"is_landscape": 0})", "is_landscape", false},
        ConversionCase{R"({"is_landscape": null})", "is_landscape", false},
        ConversionCase{R"({"is_enable_rate": 2})", "is_enable_rate", true},
        ConversionCase{R"({"is_enable_rate": {}})", "is_enable_rate", true},
        ConversionCase{R"({"ad_enable_all": false})", "ad_enable_all", false},
        // To a whole number: numeric conversion, cut toward zero, wrapping at 32 bits.
        ConversionCase{R"({"ad_interstitial_times_admob": "7"})", "ad_interstitial_times_admob", 7},
        ConversionCase{R"({"ad_interstitial_times_admob": "seven"})", "ad_interstitial_times_admob", 0},
        ConversionCase{R"({"ad_interstitial_times_admob": 7.9})", "ad_interstitial_times_admob", 7},
        ConversionCase{R"({"ad_interstitial_times_admob": -7.9})", "ad_interstitial_times_admob", -7},
        ConversionCase{R"({"ad_interstitial_times_admob": 4294967297})", "ad_interstitial_times_admob", 1},
        ConversionCase{R"({"ad_interstitial_times_admob": true})", "ad_interstitial_times_admob", 1},
        ConversionCase{R"({"ad_interstitial_times_admob": false})", "ad_interstitial_times_admob", 0},
        ConversionCase{R"({"ad_interstitial_times_admob": null})", "ad_interstitial_times_admob", 0},
        ConversionCase{R"({"ad_interstitial_times_admob": {"a": 1}})", "ad_interstitial_times_admob", 0},
        ConversionCase{R"({"interstitial_frequency": 3})", "interstitial_frequency", 3},
        // To text: the value written out; null leaves no text.
        ConversionCase{R"({"walkthrough": 5})", "walkthrough", "5"},
        ConversionCase{R"({"walkthrough": 2.5})", "walkthrough", "2.5"},
        ConversionCase{R"({"walkthrough": true})", "walkthrough", "true"},
        ConversionCase{R"({"walkthrough": null})", "walkthrough", ""},
        ConversionCase{R"({"manifest_url": "http://m.example/public/project/"})", "manifest_url",
                       "http://m.example/public/project/"}));

TEST_P(AdManifestMergeConversion, ChangesOnlyTheNamedField) {
    AdManifest manifest;
    // A value of another type is converted and not refused, so the merge reports success for every
    // row.
    EXPECT_TRUE(manifest.mergeText(GetParam().received));
    json expected = standardDefaults();
    expected[GetParam().field] = GetParam().expected;
    EXPECT_EQ(manifest.toJson(), expected);
}

TEST_F(AdManifestTest, KeysThatNameNoFieldAreIgnoredWithoutAnError) {
    AdManifest manifest;
    // The result counts the fields that were set, not the keys received: three keys come in and
    // one of them names a field.
    EXPECT_EQ(manifest.mergeJson(json{{"no_such_field", 1}, {"interstitial_frequency", 3}, {"", "x"}}), 1);
    json expected = standardDefaults();
    expected["interstitial_frequency"] = 3;
    EXPECT_EQ(manifest.toJson(), expected);
    EXPECT_TRUE(output.lines().empty());
}

TEST_F(AdManifestTest, TextThatIsNotAJsonObjectIsLoggedAndChangesNothing) {
    // Some of these are no JSON at all, some are valid JSON but not an object, and some break off
    // after a good pair. In the last kind even the good pair must not be applied, so the text has
    // to be accepted as a whole before a field changes. The 100000 open brackets check that deep
    // nesting ends in a logged refusal and not in a stack overflow.
    const std::vector<std::string> received = {"not json",
                                               "",
                                               "[1, 2]",
                                               "3",
                                               R"({"interstitial_frequency": 3)",
                                               std::string(100000, '['),
                                               R"({"interstitial_frequency": 3, "walkthrough": )" +
                                                   std::string(100000, '[')};
    for (const std::string& text : received) {
        // Cut to 40 characters so that a failure does not print 100000 brackets.
        SCOPED_TRACE(text.substr(0, 40));
        AdManifest manifest;
        // A fresh capture for each text, so the count of one line below belongs to this text
        // alone.
        CapturedDebugOutput errors;
        EXPECT_FALSE(manifest.mergeText(text));
        EXPECT_EQ(manifest.toJson(), standardDefaults());
        ASSERT_EQ(errors.lines().size(), 1u);
        EXPECT_THAT(errors.lines().front(), HasSubstr("Error Log:\tupdateAdManifest "));
    }
}

TEST_F(AdManifestTest, AMegabyteValueIsTakenWhole) {
    // 1 << 20 is 1048576 digits. The same text goes into a text field, which must keep all of it,
    // and into a whole-number field, where it has to be converted.
    const std::string huge(1 << 20, '7');
    AdManifest manifest;
    EXPECT_TRUE(manifest.mergeText(json{{"walkthrough", huge}, {"hints_share", huge}}.dump()));
    EXPECT_EQ(manifest.walkthrough, huge);
    EXPECT_EQ(manifest.hints_share, 0) << "a number beyond any range converts to 0";
}

TEST_F(AdManifestTest, AWrittenRecordReadsBackWhole) {
    AdManifest original;
    // Each of these four values differs from its default, and together they cover whole numbers,
    // truth values and text. A merge that skipped one of them would leave the copy unequal.
    original.mergeJson(json{{"interstitial_frequency", -7},
                            {"ad_enable_all", false},
                            {"is_show_promotion_on_start", true},
                            {"manifest_url", "http://m.example/public/project/"}});
    AdManifest copy;
    // An empty object names no field, so the copy still has its defaults when the real merge
    // starts.
    copy.mergeJson(json::object());
    // toJson() writes out all 78 fields, and reading them back must set each one, including those
    // that already hold the same value.
    EXPECT_EQ(copy.mergeJson(original.toJson()), 78);
    EXPECT_EQ(copy.toJson(), original.toJson());
}

TEST_F(AdManifestTest, SetReachesThePublicField) {
    AdManifest manifest;
    // set() converts as the merge does: the text "3" becomes the number 3 and the number 1 becomes
    // true. Its result says whether the name exists.
    EXPECT_TRUE(manifest.set("interstitial_frequency", "3"));
    EXPECT_TRUE(manifest.set("is_show_banner_on_game_view", 1));
    EXPECT_FALSE(manifest.set("no_such_field", 1));
    EXPECT_EQ(manifest.interstitial_frequency, 3);
    EXPECT_TRUE(manifest.is_show_banner_on_game_view);
}

// A settings key and the regular expression that its whole value must match.
struct FormCase {
    const char* key;
    const char* form;
};

TEST(ShippedSettings, PlaceholdersHaveTheFormOfTheRealValues) {
    std::ifstream in(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json");
    // json::parse throws if the file is missing or malformed, which GoogleTest reports as a
    // failure of this test.
    const json settings = json::parse(in);
    const std::vector<FormCase> forms = {
        {"manifest_url", R"(http://[a-z0-9.-]+/public/project/)"},
        {"apple_app_id", R"([1-9][0-9]{8,9})"},
        {"walkthrough_url", R"(https://www\.youtube\.com/watch\?v=[A-Za-z0-9_-]{11})"},
        {"walkthrough_url_china", R"(https://v\.youku\.com/v_show/id_[A-Za-z0-9=]+\.html)"},
        {"sequel_package_id", R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)"},
        {"featured_package_id", R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)"},
        {"wechat_app_id", R"(wx[0-9a-f]{16})"},
        {"admob_banner_id", R"(ca-app-pub-[0-9]{16}/[0-9]{10})"},
        {"admob_interstitial_id", R"(ca-app-pub-[0-9]{16}/[0-9]{10})"},
        {"chartboost_app_id", R"([0-9a-f]{24})"},
        {"chartboost_app_signature", R"([0-9a-f]{40})"},
        {"chartboost_amazon_app_id", R"([0-9a-f]{24})"},
        {"chartboost_amazon_app_signature", R"([0-9a-f]{40})"},
        {"inmobi_property_id", R"([0-9a-f]{32})"},
        {"baidu_app_id", R"([0-9a-z]{8})"},
    };
    for (const FormCase& f : forms) {
        SCOPED_TRACE(f.key);
        // Must stop the test: on a const json, operator[] with a missing key is undefined
        // behaviour. The comparisons after the loop rely on this check too.
        ASSERT_TRUE(settings.contains(f.key));
        // regex_match has to cover the entire value, so the patterns need no anchors and extra
        // characters at either end fail.
        EXPECT_TRUE(std::regex_match(settings[f.key].get<std::string>(), std::regex(f.form)));
    }
    // The first 27 characters are "ca-app-pub-" with 11 and the publisher number with 16. Both
    // AdMob ids must belong to one publisher, while the part after the slash may differ.
    const auto publisher = [&](const char* key) { return settings[key].get<std::string>().substr(0, 27); };
    EXPECT_EQ(publisher("admob_banner_id"), publisher("admob_interstitial_id"));
    // The Amazon pair has to differ from the general one, or a build that picked the wrong pair
    // would go unnoticed.
    EXPECT_NE(settings["chartboost_app_id"], settings["chartboost_amazon_app_id"]);
    EXPECT_NE(settings["chartboost_app_signature"], settings["chartboost_amazon_app_signature"]);
}

} // namespace
