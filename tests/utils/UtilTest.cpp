/*
 * Checks Util's helpers on json values: telling kinds apart, removing, merging, mapping, cloning
 * and comparing. Each test builds its own small values and compares whole results, so an extra or
 * lost element fails too. Where two records meet, the tests fix which side wins.
 */
#include "utils/Util.h"

#include "ads/model/AdManifest.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using Type = Util::Type;

TEST(Util, IsInTellsTheKindsOfAValue) {
    struct Case {
        json value;
        std::vector<Type> types;
        bool in;
    };
    // A value is in when one of the listed types fits, so an empty list fits nothing. The number 5
    // also counts as an Object, but null does not, and true is not a Number.
    const Case cases[] = {
        {"text", {Type::String}, true},
        {"text", {Type::Number, Type::Boolean}, false},
        {5, {Type::Number}, true},
        {2.5, {Type::Number}, true},
        {true, {Type::Number}, false},
        {true, {Type::Boolean}, true},
        {json::array({1}), {Type::Array}, true},
        {json::object(), {Type::Array}, false},
        {json::object(), {Type::Object}, true},
        {5, {Type::Object}, true},
        {nullptr, {Type::Object}, false},
        {"text", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::isIn(c.value, c.types), c.in) << c.value.dump();
    }
    EXPECT_STREQ(Util::nameOf(Type::Boolean), "Boolean");
}

TEST(Util, RemoveTakesOutTheFirstEqualElementOrKey) {
    json list = {1, 2, 1, 3};
    Util::remove(list, 1);
    EXPECT_EQ(list, (json{2, 1, 3}));
    Util::remove(list, 9);
    EXPECT_EQ(list, (json{2, 1, 3}));
    json record = {{"a", 1}, {"b", 2}, {"c", 2}};
    // Records are searched by value, not by key. Both b and c hold 2, and json keeps its keys
    // sorted, so b is met first and c stays.
    Util::remove(record, 2);
    EXPECT_EQ(record, (json{{"a", 1}, {"c", 2}}));
    json text = "2";
    Util::remove(text, "2");
    EXPECT_EQ(text, "2") << "a plain value is no container";
}

TEST(Util, RecordsJoinAndCopyWithTheLaterWinning) {
    const json a = {{"x", 1}, {"y", 1}}, b = {{"y", 2}, {"z", 2}};
    EXPECT_EQ(Util::unionObject(a, b), (json{{"x", 1}, {"y", 2}, {"z", 2}}));
    EXPECT_EQ(a, (json{{"x", 1}, {"y", 1}})) << "neither side changes";
    EXPECT_EQ(Util::copy(a), a);
    // Here the first argument wins: y stays 2, and only the absent w is taken from the second.
    EXPECT_EQ(Util::copy(b, {{"y", 0}, {"w", 0}}), (json{{"w", 0}, {"y", 2}, {"z", 2}}));
    // With createObject it is the second argument that wins, so k becomes 2.
    EXPECT_EQ(Util::createObject(json{{"k", 1}}, {{"k", 2}, {"m", 3}}), (json{{"k", 2}, {"m", 3}}));
}

TEST(Util, CreateObjectMakesARecordAndSetsItsProperties) {
    const AdManifest made =
        Util::createObject<AdManifest>({{"interstitial_frequency", "3"}, {"walkthrough", "w"}});
    // The text "3" was converted to the field's number, while a property not given keeps its
    // default, as hints_rate shows below.
    EXPECT_EQ(made.interstitial_frequency, 3);
    EXPECT_EQ(made.walkthrough, "w");
    EXPECT_EQ(made.hints_rate, AdManifest().hints_rate);
}

TEST(Util, DoAllGivesEachResultInOrder) {
    EXPECT_EQ(Util::doAll([](const json& v) { return v.get<int>() * 10; }, {1, 2, 3}), (json{10, 20, 30}));
    EXPECT_EQ(Util::doAll([](const json& v) { return v; }, json::array()), json::array());
}

TEST(Util, IsEmptyMeansNoKeys) {
    EXPECT_TRUE(Util::isEmpty(json::object()));
    // A key holding null is still a key.
    EXPECT_FALSE(Util::isEmpty({{"a", nullptr}}));
    EXPECT_TRUE(Util::isEmpty(7));
}

TEST(Util, AClonesIsDeepAndEqualityIsByTheEncoding) {
    json original = {{"list", {1, {{"deep", true}}}}, {"n", 1.5}};
    json copy = Util::clone(original);
    EXPECT_TRUE(Util::equal(copy, original));
    // The change is made two levels down, where a shallow copy would still share the record with
    // the original.
    copy["list"][1]["deep"] = false;
    EXPECT_EQ(original["list"][1]["deep"], true) << "the clone shares nothing";
    EXPECT_FALSE(Util::equal(copy, original));
    // The two encode as "1" and "1.0", though json's own comparison would call them equal.
    EXPECT_FALSE(Util::equal(1, 1.0)) << "a whole number and a fraction encode apart";
    EXPECT_TRUE(Util::equal(json::parse(R"({"a":1,"b":2})"), json::parse(R"({"b":2,"a":1})")));
}

} // namespace
