/*
 * Checks how game stores are kept as JSON text in the browser's storage, and what happens when
 * that storage fails. A fake storage with switchable failures stands under the backend, and the
 * captured debug output shows what the player's log would say. The tests tell three save results
 * apart: Written, Failed, where a later save tries again, and KeptInMemory, where the storage is
 * left alone for the rest of the run. Some go through engine::LocalStores to see the same
 * behaviour from the game's side.
 */
#include "platform/web/StorageStoreBackend.h"
#include "engine/LocalStore.h"

#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

using nlohmann::json;
using SaveResult = engine::StoreBackend::SaveResult;

// localStorage as a map, with the browser's ways of failing: blocked as a whole, full (a write that
// would take it past its quota is refused), or refusing to read.
class FakeStorage : public TextStorage {
public:
    std::map<std::string, std::string> items;
    std::optional<std::string> blocked;
    std::size_t quota = 1 << 20;
    bool readsFail = false;

    // An Outcome left at its defaults means success; a failure carries the browser's message,
    // which the backend repeats in its own.
    Outcome usable() override { return blocked ? Outcome{false, *blocked} : Outcome{}; }
    Text read(const std::string& key) override {
        if (blocked || readsFail) {
            return {{false, "SecurityError: The operation is insecure."}, std::nullopt};
        }
        const auto found = items.find(key);
        // A missing key is a successful read without text. The backend must tell it from a failed
        // read: the first is a new store, the second one whose text must not be overwritten.
        return {{}, found == items.end() ? std::nullopt : std::optional(found->second)};
    }
    Outcome write(const std::string& key, const std::string& text) override {
        if (blocked) {
            return {false, *blocked};
        }
        // The old value under the key is left out of the sum, since the write replaces it: with a
        // quota of 100 and 90 used, 30 of them by this key, the key and its new text may take 40.
        if (usedWithout(key) + key.size() + text.size() > quota) {
            return {false, "QuotaExceededError: the quota has been exceeded."};
        }
        items[key] = text;
        return {};
    }
    Outcome move(const std::string& from, const std::string& to) override {
        // Copies first and erases only after the write succeeded, so a refused move loses nothing.
        // Both copies count against the quota meanwhile, so a full storage refuses the move. The
        // source key must exist, as at() throws otherwise.
        const std::string text = items.at(from);
        const Outcome written = write(to, text);
        if (written.done) {
            items.erase(from);
        }
        return written;
    }
    // Fills the storage up to its quota.
    void fill() {
        // The 6 below is the length of the key "filler", which counts against the quota too: with
        // 30 of 100 used, the value gets 64 characters and the sum is exactly 100. The other items
        // must leave those 6 free, or the unsigned subtraction wraps round.
        const std::size_t used = usedWithout("filler");
        items["filler"] = std::string(quota - used - 6, 'x');
    }

private:
    std::size_t usedWithout(const std::string& key) const {
        std::size_t used = 0;
        for (const auto& [k, v] : items) {
            used += k == key ? 0 : k.size() + v.size();
        }
        return used;
    }
};

class StorageStoreBackendTest : public ::testing::Test {
protected:
    // Declared before the backend, which is constructed on it.
    FakeStorage storage;
    StorageStoreBackend backend{storage};
    CapturedDebugOutput output;

    static std::string key(const std::string& name) { return StorageStoreBackend::keyFor(name); }
};

TEST_F(StorageStoreBackendTest, AStoreNeverSavedIsAbsentAndNothingIsSaid) {
    EXPECT_FALSE(backend.load("escapeshared_rw_so"));
    EXPECT_TRUE(output.lines().empty());
}

TEST_F(StorageStoreBackendTest, SavesWriteCompactJsonThroughAndALaterRunReadsThem) {
    EXPECT_EQ(backend.save("escapeshared_rw_so", {{"savedlevel", 2}, {"name", "Ünïcode"}}),
              SaveResult::Written);
    // The keys come out sorted, not in the order given, because nlohmann::json keeps objects in a
    // std::map by default. Letters beyond ASCII are written as they are, not as escapes.
    EXPECT_EQ(storage.items.at(key("escapeshared_rw_so")), R"({"name":"Ünïcode","savedlevel":2})");

    // A second backend over the same storage stands for the next run: it took no part in the save,
    // so the value has to come from the stored text.
    StorageStoreBackend reloaded(storage);
    engine::LocalStores stores(reloaded);
    EXPECT_EQ(stores.open("escapeshared_rw_so").get("savedlevel"), 2);
    EXPECT_TRUE(output.lines().empty());
}

// Whatever the stored text's fault, it is kept whole under the first free copy key and the store
// starts empty; the next save writes the store's key again.
TEST_F(StorageStoreBackendTest, ABrokenTextIsMovedAsideAndTheStoreStartsEmpty) {
    // 64 arrays inside an object make 65 levels, one more than the limit.
    const std::string deep = R"({"a":)" + std::string(64, '[') + std::string(64, ']') + "}";
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {"{\"savedlevel\":", "is not a JSON object"}, {"[1,2,3]", "is not a JSON object"},
        {"\"text\"", "is not a JSON object"},         {"", "is not a JSON object"},
        {"\xff\xfe garbage", "is not a JSON object"}, {deep, "is nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        FakeStorage fresh;
        fresh.items[key("s")] = c.text;
        // Occupies the first copy key, so the text under test has to go to .broken-2.
        fresh.items[key("s") + ".broken-1"] = "older";
        StorageStoreBackend tried(fresh);
        CapturedDebugOutput said;
        EXPECT_FALSE(tried.load("s")) << c.text;
        EXPECT_EQ(fresh.items.count(key("s")), 0u) << c.text;
        EXPECT_EQ(fresh.items.at(key("s") + ".broken-2"), c.text);
        EXPECT_EQ(fresh.items.at(key("s") + ".broken-1"), "older");
        EXPECT_EQ(said.lines(), std::vector<std::string>{"local store 's': tessamor/s " + c.fault +
                                                         "; starting empty, the old text is kept as "
                                                         "tessamor/s.broken-2"})
            << c.text;
        EXPECT_EQ(tried.save("s", {{"savedlevel", 1}}), SaveResult::Written);
        EXPECT_EQ(fresh.items.at(key("s")), R"({"savedlevel":1})");
    }
}

// Nothing stored is lost: a text that cannot be moved aside stays, and the run keeps that store in
// memory only, said once however often it saves.
TEST_F(StorageStoreBackendTest, ABrokenTextThatCannotBeMovedAsideIsLeftAlone) {
    const struct {
        const char* situation;
        std::function<void(FakeStorage&)> prepare;
        std::string problem;
    } cases[] = {
        {"full", [](FakeStorage& s) { s.fill(); },
         "cannot be set aside: QuotaExceededError: the quota has been exceeded."},
        {"every copy kept",
         [](FakeStorage& s) {
             // Occupies each copy key from 1 to the maximum, so the search for a free one finds
             // none.
             for (int n = 1; n <= StorageStoreBackend::MAX_BROKEN_COPIES; ++n) {
                 s.items[key("s") + ".broken-" + std::to_string(n)] = "copy";
             }
         },
         "cannot be set aside: 100 broken copies are kept already"},
    };
    for (const auto& c : cases) {
        FakeStorage fresh;
        fresh.items[key("s")] = "not json";
        // Runs after the broken text is stored, because fill() works out the remaining room from
        // what is already there.
        c.prepare(fresh);
        const auto before = fresh.items;
        StorageStoreBackend tried(fresh);
        CapturedDebugOutput said;
        EXPECT_FALSE(tried.load("s")) << c.situation;
        // KeptInMemory rather than Failed: once load() has given up on the text, a save must not
        // reach the storage, or it would overwrite what was left in place.
        EXPECT_EQ(tried.save("s", {{"savedlevel", 3}}), SaveResult::KeptInMemory) << c.situation;
        EXPECT_EQ(tried.save("s", {{"savedlevel", 4}}), SaveResult::KeptInMemory) << c.situation;
        EXPECT_EQ(fresh.items, before) << c.situation;
        EXPECT_EQ(said.lines(),
                  std::vector<std::string>{"local store 's': tessamor/s is not a JSON object and " +
                                           c.problem +
                                           "; it is left as it is, and this run keeps the "
                                           "store in memory only"})
            << c.situation;
    }
}

TEST_F(StorageStoreBackendTest, AStoreThatCannotBeReadIsKeptInMemoryAndItsTextLeftAlone) {
    storage.items[key("s")] = R"({"savedlevel":9})";
    // Only reads fail. The fake would accept a write, so the text survives only if the backend
    // itself holds the save back.
    storage.readsFail = true;
    EXPECT_FALSE(backend.load("s"));
    EXPECT_EQ(backend.save("s", {{"savedlevel", 1}}), SaveResult::KeptInMemory);
    EXPECT_EQ(storage.items.at(key("s")), R"({"savedlevel":9})");
    EXPECT_EQ(output.lines(),
              std::vector<std::string>{"local store 's': tessamor/s cannot be read: SecurityError: "
                                       "The operation is insecure.; it is left as it is, and "
                                       "this run keeps the store in memory only"});
}

// Private browsing, or storage blocked for the site: the game plays on and says so once.
TEST_F(StorageStoreBackendTest, ABlockedStorageSavesNothingAndSaysSoOnce) {
    // Set after the fixture has built the backend, so the backend can learn of it only after its
    // construction.
    storage.blocked = "SecurityError: Access is denied for this document.";
    engine::LocalStores stores(backend);
    engine::LocalStore& progress = stores.open("escapeshared_rw_so");
    progress.set("savedlevel", 2);
    // flush() reports success although nothing reaches the storage, so a blocked storage is no
    // error to the code that saves.
    EXPECT_TRUE(progress.flush());
    EXPECT_EQ(progress.get("savedlevel"), 2);
    // With a second store in use, the single message expected below shows that it is said once for
    // the backend, not once for each store.
    stores.open("tessamor_nlp_so").set("hands", 1);
    EXPECT_TRUE(stores.open("tessamor_nlp_so").flush());
    EXPECT_TRUE(storage.items.empty());
    EXPECT_EQ(output.lines(),
              std::vector<std::string>{"local stores: the browser's storage cannot be used "
                                       "(SecurityError: Access is denied for this document.); "
                                       "the game plays on, and nothing is saved"});
}

// A full storage keeps the old text; the store in memory keeps the new value, and a save after room
// is made writes it.
TEST_F(StorageStoreBackendTest, ASaveIntoAFullStorageFailsAndKeepsTheOldText) {
    ASSERT_EQ(backend.save("s", {{"savedlevel", 2}}), SaveResult::Written);
    storage.fill();
    // fill() left no room at all, and this text is longer than the 16 characters it would replace.
    EXPECT_EQ(backend.save("s", {{"savedlevel", 3}, {"more", std::string(64, 'x')}}), SaveResult::Failed);
    EXPECT_EQ(storage.items.at(key("s")), R"({"savedlevel":2})");
    EXPECT_EQ(output.lines(),
              std::vector<std::string>{
                  "local store 's': cannot save: QuotaExceededError: the quota has been exceeded."});
    // Unlike a failed read, a failed write does not turn the store to memory only, so the next
    // save tries the storage again.
    storage.items.erase("filler");
    EXPECT_EQ(backend.save("s", {{"savedlevel", 3}}), SaveResult::Written);
}

TEST_F(StorageStoreBackendTest, RefusesToSaveWhatNoStoreHolds) {
    json deep = json::array();
    // Ends as 65 nested arrays, the empty one and 64 around it; the object that holds them makes
    // 66 levels.
    for (int i = 0; i < 64; ++i) {
        deep = json::array({deep});
    }
    EXPECT_EQ(backend.save("s", json::array({1})), SaveResult::Failed);
    EXPECT_EQ(backend.save("s", {{"deep", deep}}), SaveResult::Failed);
    EXPECT_TRUE(storage.items.empty());
    EXPECT_EQ(output.lines(),
              (std::vector<std::string>{"local store 's': refused: a store holds a JSON object",
                                        "local store 's': refused: nested deeper than 64 levels"}));
}

} // namespace
} // namespace platform
