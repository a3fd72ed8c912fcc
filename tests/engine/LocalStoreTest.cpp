#include "engine/LocalStore.h"
#include "engine/MemoryStoreBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using nlohmann::json;

class LocalStoreTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(backend.load("progress"), (json{{"level", 1}}));
    EXPECT_EQ(store.get("level"), 2);
    backend.failSaves(false);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(backend.load("progress"), (json{{"level", 2}}));
}

TEST_F(LocalStoreTest, SameNameOpensTheSameStore) {
    LocalStores stores(backend);
    LocalStore& first = stores.open("progress");
    first.set("level", 5);
    LocalStore& again = stores.open("progress");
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
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->data(), json::object());
}

} // namespace
} // namespace engine
