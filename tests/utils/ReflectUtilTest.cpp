/*
 * Checks ReflectUtil, which lists an object's properties by walking its type's describeType()
 * table and reading each value with get(). The description is built once per type and then shared,
 * so tests that count builds or traces depend on which types were described earlier in the
 * process. Gauge and Traced are small records made for this; the ad manifests show the same on
 * real tables.
 */
#include "utils/ReflectUtil.h"

#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"
#include "debug/Debug.h"

#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(ReflectUtil, ListsEveryFieldOfTheTableWithItsCurrentValue) {
    AdManifest manifest;
    manifest.interstitial_frequency = 4;
    manifest.walkthrough = "https://example.org/walkthrough";
    // Both settings must give the full list, since the manifest's table has no read-only entry
    // that writableOnly could leave out.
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

// A record with a plain field and two accessors, one of them read-only, its table listing the
// fields first. The builds are counted.
struct Gauge {
    int level = 3;
    int limit = 10;
    static inline int descriptions = 0;

    // The two flags of an entry are read-only and then accessor: "free" is both, "limit" is an
    // accessor that can be written, "level" is a plain field.
    static TypeDescription describeType() {
        ++descriptions;
        return {"Gauge",
                {{"level", "int", false, false}, {"free", "int", true, true}, {"limit", "int", false, true}}};
    }
    // "free" is computed, 10 - 3 = 7 with the defaults, so no field stands behind it. An unknown
    // name gives null.
    nlohmann::json get(const std::string& name) const {
        if (name == "level") {
            return level;
        }
        if (name == "free") {
            return limit - level;
        }
        return name == "limit" ? nlohmann::json(limit) : nlohmann::json();
    }
};

TEST(ReflectUtil, AReadOnlyAccessorIsListedUnlessOnlyWritableOnesAreAsked) {
    const Gauge gauge;
    EXPECT_EQ(ReflectUtil::getPropertyList(gauge),
              (nlohmann::json{{"level", 3}, {"free", 7}, {"limit", 10}}));
    EXPECT_EQ(ReflectUtil::getPropertyList(gauge, true), (nlohmann::json{{"level", 3}, {"limit", 10}}));
}

// Accessors first, then plain fields, each group as the table has it.
TEST(ReflectUtil, ATypeIsDescribedOnceWithItsAccessorsFirst) {
    // Another test may have described Gauge already, so the count is taken as a difference and may
    // grow by 0 or 1.
    const int before = Gauge::descriptions;
    const TypeDescription& first = ReflectUtil::getDescribeType<Gauge>();
    const TypeDescription& again = ReflectUtil::getDescribeType<Gauge>();
    EXPECT_EQ(&first, &again);
    EXPECT_LE(Gauge::descriptions - before, 1);
    std::vector<std::string> names;
    for (const auto& property : first.properties) {
        names.push_back(property.name);
    }
    // The table has level, free, limit; moving the accessors forward gives free, limit, level,
    // with free still before limit.
    EXPECT_THAT(names, ElementsAre("free", "limit", "level"));
}

// Each type has its own description, even one whose table it inherits.
TEST(ReflectUtil, TheChinaManifestIsDescribedApart) {
    EXPECT_NE(&ReflectUtil::getDescribeType<AdManifest>(), &ReflectUtil::getDescribeType<AdManifest_china>());
    EXPECT_EQ(ReflectUtil::getPropertyList(AdManifest_china()).size(), AdManifest::fields().size());
}

// Used by the trace test alone, so its description is sure to be first built there. The values do
// not matter, hence the null from get().
struct Traced {
    static TypeDescription describeType() { return {"Traced", {{"a", "int"}, {"b", "String"}}}; }
    nlohmann::json get(const std::string&) const { return nullptr; }
};

TEST(ReflectUtil, ADescriptionIsTracedOnTheReflectionChannel) {
    // Debug's switches are statics shared by all tests, so they are set from the defaults and put
    // back afterwards.
    Debug::restoreDefaults();
    Debug::DEBUG = true;
    Debug::channels = std::vector<std::string>{"REF"};
    CapturedDebugOutput output;
    ReflectUtil::getPropertyList(Traced());
    ReflectUtil::getPropertyList(Traced());
    Debug::restoreDefaults();
    // Two listings leave one line because only the building of the description is traced; the 2 is
    // the number of its properties.
    EXPECT_THAT(output.lines(), ElementsAre("[REF]describeType,Traced,2"));
}

} // namespace
