/*
 * Tests a named store of JSON values over an in-memory backend, and the collection that hands such
 * stores out by name. A store reads its backend when it is built, later changes stay in the
 * store's own copy, and flush writes that copy back. The tests therefore seed the backend before
 * building a store, and read the backend to see what a flush did. A table of entries then checks
 * which keys and values are taken and how a refusal is reported.
 */
#include "engine/LocalStore.h"
#include "engine/MemoryStoreBackend.h"

#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using nlohmann::json;

class LocalStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the backend starts out empty. As a member
    // it also outlives the stores, which are locals of the test bodies.
    MemoryStoreBackend backend;
};

TEST_F(LocalStoreTest, StoreThatDoesNotExistStartsEmpty) {
    LocalStore store("progress", backend);
    EXPECT_EQ(store.name(), "progress");
    EXPECT_EQ(store.data(), json::object());
    EXPECT_FALSE(store.has("level"));
    EXPECT_TRUE(store.get("level").is_null());
}

TEST_F(LocalStoreTest, ValuesOfEveryKindRoundTrip) {
    const std::vector<json> values = {json(7),
                                      json(-2.5),
                                      json("text"),
                                      json(true),
                                      json::array({1, "two"}),
                                      json{{"nested", {{"deep", 3}}}}};
    LocalStore store("progress", backend);
    for (std::size_t i = 0; i < values.size(); ++i) {
        store.set("key" + std::to_string(i), values[i]);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].dump());
        EXPECT_TRUE(store.has("key" + std::to_string(i)));
        EXPECT_EQ(store.get("key" + std::to_string(i)), values[i]);
    }
}

TEST_F(LocalStoreTest, SettingNullRemovesTheKey) {
    LocalStore store("progress", backend);
    store.set("level", 3);
    store.set("coins", 10);
    store.set("level", nullptr);
    EXPECT_FALSE(store.has("level"));
    // The extra parentheses are for the preprocessor: braces do not shield a comma, so
    // json{{"coins", 10}} would otherwise be split into two macro arguments.
    EXPECT_EQ(store.data(), (json{{"coins", 10}}));
}

TEST_F(LocalStoreTest, RemoveAndClearDropKeys) {
    LocalStore store("progress", backend);
    store.set("level", 3);
    store.set("coins", 10);
    store.remove("level");
    EXPECT_EQ(store.data(), (json{{"coins", 10}}));
    store.clear();
    EXPECT_EQ(store.data(), json::object());
}

TEST_F(LocalStoreTest, ChangesReachTheBackendOnlyOnFlush) {
    LocalStore store("progress", backend);
    store.set("level", 3);
    EXPECT_FALSE(backend.load("progress").has_value());
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(backend.load("progress"), (json{{"level", 3}}));
}

TEST_F(LocalStoreTest, LoadsWhatTheBackendHolds) {
    backend.save("progress", json{{"level", 4}});
    LocalStore store("progress", backend);
    EXPECT_EQ(store.get("level"), 4);
}

TEST_F(LocalStoreTest, BackendHoldingSomethingOtherThanAnObjectGivesAnEmptyStore) {
    backend.save("progress", json::array({1, 2}));
    LocalStore store("progress", backend);
    EXPECT_EQ(store.data(), json::object());
}

TEST_F(LocalStoreTest, FailedFlushReportsFalseAndKeepsBothCopies) {
    backend.save("progress", json{{"level", 1}});
    LocalStore store("progress", backend);
    store.set("level", 2);
    backend.failSaves(true);
    EXPECT_FALSE(store.flush());
    // The failed save must leave level 1 in the backend, while the store keeps level 2 so that the
    // second flush can still write it.
    EXPECT_EQ(backend.load("progress"), (json{{"level", 1}}));
    EXPECT_EQ(store.get("level"), 2);
    backend.failSaves(false);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(backend.load("progress"), (json{{"level", 2}}));
}

// A backend that keeps every store in memory on purpose, as a file backend does with a file it must
// leave alone.
class KeepingBackend : public MemoryStoreBackend {
public:
    // Drops the data without calling the base class, so flush has just the returned KeptInMemory
    // to go by and must count it as success.
    SaveResult save(const std::string&, const json&) override { return SaveResult::KeptInMemory; }
};

TEST(LocalStoreKeptInMemory, FlushIsNoFailure) {
    KeepingBackend backend;
    LocalStore store("progress", backend);
    store.set("level", 2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.get("level"), 2);
}

// An array nested depth levels deep.
json arrayNested(int depth) {
    // Depth 1 is the bare [] made here, and each pass of the loop wraps it once more, so depth 3
    // gives [[[]]]. A depth of 0 or less also gives [].
    json value = json::array();
    for (int level = 1; level < depth; ++level) {
        value = json::array({std::move(value)});
    }
    return value;
}

// One row of the table. The label becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct Entry {
    std::string label;
    std::string key;
    json value;
    // Empty when the store takes the entry.
    std::string refusal;
};

// GoogleTest finds this overload through Entry's namespace and prints the label for a row, instead
// of the bytes of the struct.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.label;
}

class LocalStoreEntryTest : public LocalStoreTest, public ::testing::WithParamInterface<Entry> {};

const std::string NOT_UTF8 = "a key must be UTF-8 text";
// The number has to agree with the table below, where a value of MAX_DEPTH - 1 levels is the
// deepest one taken.
const std::string TOO_DEEP = "a value may nest at most 63 levels deep";

// The store's own object is a level, so a value may nest one level less than a store.
INSTANTIATE_TEST_SUITE_P(
    Entries, LocalStoreEntryTest,
    ::testing::Values(Entry{"PlainKey", "savedlevel", 4, ""}, Entry{"EmptyKey", "", 4, ""},
                      Entry{"CyrillicKey", "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", 4, ""},
                      Entry{"EmojiKey", "\xf0\x9f\x99\x82", 4, ""},
                      Entry{"ValueAtTheLimit", "deep", arrayNested(StoreBackend::MAX_DEPTH - 1), ""},
                      Entry{"ValuePastTheLimit", "deep", arrayNested(StoreBackend::MAX_DEPTH), TOO_DEEP},
                      Entry{"ObjectsPastTheLimit", "deep",
                            json{{"a", arrayNested(StoreBackend::MAX_DEPTH - 1)}}, TOO_DEEP},
                      Entry{"StrayByte", "\xff", 4, NOT_UTF8}, Entry{"CutSequence", "key\xc3", 4, NOT_UTF8},
                      Entry{"OverlongSlash", "\xc0\xaf", 4, NOT_UTF8},
                      Entry{"Surrogate", "\xed\xa0\x80", 4, NOT_UTF8},
                      Entry{"RemovalWithABadKey", "\xff", nullptr, NOT_UTF8}),
    [](const auto& info) { return info.param.label; });

TEST_P(LocalStoreEntryTest, IsTakenOrRefusedWithItsReason) {
    const Entry& entry = GetParam();
    // refusalOf gives no value for an entry that may be set; value_or turns that into the empty
    // text the table uses.
    EXPECT_EQ(LocalStore::refusalOf(entry.key, entry.value).value_or(""), entry.refusal);
    LocalStore store("progress", backend);
    // A key set beforehand shows whether a refused set leaves the rest of the store alone.
    store.set("kept", 1);
    CapturedDebugOutput output;
    EXPECT_EQ(store.set(entry.key, entry.value), entry.refusal.empty());
    if (entry.refusal.empty()) {
        EXPECT_EQ(store.get(entry.key), entry.value);
        EXPECT_TRUE(output.lines().empty());
    } else {
        // The row with a null value and a bad key ends here too: asking for a removal does not
        // exempt the key from the check.
        EXPECT_EQ(store.data(), (json{{"kept", 1}}));
        EXPECT_EQ(output.lines(),
                  (std::vector<std::string>{"local store 'progress': not set: " + entry.refusal}));
    }
}

TEST_F(LocalStoreTest, SameNameOpensTheSameStore) {
    LocalStores stores(backend);
    LocalStore& first = stores.open("progress");
    first.set("level", 5);
    LocalStore& again = stores.open("progress");
    // Comparing addresses proves that it is one object; equal contents could also come from two
    // copies.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.get("level"), 5);
}

TEST_F(LocalStoreTest, DifferentNamesOpenSeparateStores) {
    LocalStores stores(backend);
    stores.open("progress").set("level", 5);
    LocalStore& settings = stores.open("settings");
    EXPECT_EQ(settings.name(), "settings");
    EXPECT_FALSE(settings.has("level"));
}

TEST_F(LocalStoreTest, OpenedStoreStartsFromTheBackend) {
    backend.save("settings", json{{"volume", 0.5}});
    LocalStores stores(backend);
    EXPECT_EQ(stores.open("settings").get("volume"), 0.5);
}

// Covers three cases of find: a name known nowhere gives null, an open but unflushed store is
// given back as it is, and a store held by the backend alone is loaded from there.
TEST_F(LocalStoreTest, FindGivesOnlyAStoreThatIsOpenOrHeldAndMakesNone) {
    backend.save("saved", json{{"level", 3}});
    LocalStores stores(backend);
    LocalStore& unsaved = stores.open("unsaved");
    unsaved.set("level", 4);

    EXPECT_EQ(stores.find("missing"), nullptr);
    EXPECT_EQ(stores.find("missing"), nullptr) << "asking once does not make it";
    EXPECT_EQ(backend.load("missing"), std::nullopt);
    EXPECT_EQ(stores.find("unsaved"), &unsaved) << "open in this run though never flushed";
    LocalStore* saved = stores.find("saved");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->get("level"), 3);
    EXPECT_EQ(&stores.open("saved"), saved) << "found and opened are one store";
}

TEST_F(LocalStoreTest, FoundStoreHoldingSomethingOtherThanAnObjectIsEmpty) {
    backend.save("odd", json::array({1, 2}));
    LocalStores stores(backend);
    LocalStore* odd = stores.find("odd");
    // An array in the backend still counts as a held store, so find must not give null for it. The
    // assertion ends the test before a null pointer could be used.
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->data(), json::object());
}

} // namespace
} // namespace engine
