/*
 * Runs the game's manifest download through real sockets, against a small local server with canned
 * replies. A test starts a GameDriver whose settings point at the server, waits for the download
 * to end, and then checks the merged record in LibConsts, the copy in the store and the ad events.
 * The fixture owns the disk, so a second driver in the same test sees what the first one stored,
 * as a later start of the game would.
 */
#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"

#include "support/CannedHttpServer.h"
#include "support/CapturedDebugOutput.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string STORE = "tessamor_nlp_so";
const std::string MANIFEST_PATH = "/public/project/android/config/com.example.rooms.manifest.json";
const std::string ENABLE_TRUE = "ad \"enable\" true";

// The manifest download over the real HTTP client against a server on 127.0.0.1.
class ManifestDownload : public ::testing::Test {
protected:
    // The socket stays bound until the destructor closes it, so no other server can take the port
    // that unreachable() points to.
    ManifestDownload() : refused(CannedHttpServer::bindLoopback()) {}
    ~ManifestDownload() override { ::close(refused); }

    // Returns without waiting for the download. The language matters because it decides which
    // manifest file is asked for and which defaults are used.
    std::unique_ptr<GameDriver> start(const std::string& base, const std::string& language = "en") {
        const json settings = {{"store_package_id", "com.example.rooms"}, {"manifest_url", base}};
        auto driver =
            std::make_unique<GameDriver>(disk, GameDriver::Options{"android", language, settings, true});
        driver->start();
        return driver;
    }
    // A start whose download has ended; the record is then read through the registry.
    std::unique_ptr<GameDriver> startAndWait(const std::string& base, const std::string& language = "en") {
        auto driver = start(base, language);
        // A download that fails has also ended; netwait() is false only when the time runs out
        // first.
        EXPECT_TRUE(driver->netwait(10000));
        return driver;
    }
    std::string unreachable() const {
        return "http://127.0.0.1:" + std::to_string(CannedHttpServer::portOf(refused)) + "/public/project/";
    }
    // Null when there is no saved record or when it has no manifest field, so a test can tell
    // "never stored" from a stored text.
    json stored() { return disk.load(STORE).value_or(json::object()).value("game_ad_manifest", json()); }
    // Expected record after a merge: the keys in changes replace the standard values and the rest
    // stay.
    static json standardWith(const json& changes) {
        json record = AdManifest().toJson();
        record.update(changes);
        return record;
    }

    int refused;
    engine::MemoryStoreBackend disk;
    CapturedDebugOutput output;
};

TEST_F(ManifestDownload, UnreachableServerOnTheFirstStartGivesTheStandardDefaults) {
    auto driver = startAndWait(unreachable());
    EXPECT_EQ(LibConsts::manifest->toJson(), AdManifest().toJson());
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    EXPECT_THAT(driver->events(), Contains(ENABLE_TRUE));
    // A failed download writes nothing, so the next start finds no copy either.
    EXPECT_TRUE(stored().is_null());
}

TEST_F(ManifestDownload, AChineseDeviceAsksForTheChinaFileAndKeepsTheChinaDefaultsOnFailure) {
    CannedHttpServer server({CannedReply::http(404, "missing")});
    auto driver = startAndWait(server.url("/public/project/"), "zh-CN");
    EXPECT_THAT(server.paths(),
                ElementsAre("/public/project/android/config/com.example.rooms_china.manifest.json"));
    EXPECT_EQ(LibConsts::manifest->toJson(), AdManifest_china().toJson());
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
}

TEST_F(ManifestDownload, AReceivedManifestIsStoredAndMergedOverTheStandardSetOnTheNextStart) {
    const std::string body = R"({"interstitial_frequency": 3})";
    {
        CannedHttpServer server({CannedReply::http(200, body)});
        auto first = startAndWait(server.url("/public/project/"));
        EXPECT_THAT(server.paths(), ElementsAre(MANIFEST_PATH));
        EXPECT_TRUE(LibConsts::isLoadMinifestOk());
        EXPECT_EQ(LibConsts::manifest->interstitial_frequency, 3);
        // The copy is the received text as a JSON string, not the parsed object.
        EXPECT_EQ(stored(), body);
    }
    // The Chinese run shows that a stored copy is laid over the standard set, not over the China
    // defaults. The record is compared straight after start(), before the download has ended, so
    // its values come from the store.
    for (const char* language : {"en", "zh-CN"}) {
        SCOPED_TRACE(language);
        auto next = start(unreachable(), language);
        EXPECT_EQ(LibConsts::manifest->toJson(), standardWith({{"interstitial_frequency", 3}}));
        EXPECT_TRUE(next->netwait(10000));
        EXPECT_EQ(LibConsts::manifest->interstitial_frequency, 3) << "a failed download changes nothing";
        EXPECT_EQ(stored(), body);
    }
}

TEST_F(ManifestDownload, AdsSwitchedOffByTheServerLeaveTheManagerUninitialised) {
    CannedHttpServer server({CannedReply::http(200, R"({"ad_enable_all": false})")});
    auto driver = startAndWait(server.url("/public/project/"));
    // Taken once and kept, because events() hands out its lines only once and two checks need
    // them.
    const auto events = driver->events();
    EXPECT_THAT(events, Contains("ad \"enable\" false"));
    EXPECT_THAT(events, Not(Contains(testing::StartsWith("ad \"init\""))));
}

TEST_F(ManifestDownload, AStoredManifestUrlMovesTheNextDownload) {
    // Created outside the block because it must still listen during the second start, after the
    // first server is gone.
    CannedHttpServer moved({CannedReply::http(404, "")});
    {
        CannedHttpServer server(
            {CannedReply::http(200, json{{"manifest_url", moved.url("/moved/")}}.dump())});
        startAndWait(server.url("/public/project/"));
    }
    // The configured base leads nowhere in this start, so a request can reach the moved server
    // only through the stored manifest_url.
    auto next = startAndWait(unreachable());
    EXPECT_THAT(moved.paths(), ElementsAre("/moved/android/config/com.example.rooms.manifest.json"));
}

TEST_F(ManifestDownload, ANonJsonBodyIsNeitherStoredNorMergedAndTheGoodCopyStays) {
    const std::string good = R"({"interstitial_frequency": 3})";
    {
        CannedHttpServer server({CannedReply::http(200, good)});
        startAndWait(server.url("/public/project/"));
    }
    {
        CannedHttpServer server({CannedReply::http(200, "<html>maintenance</html>")});
        // A second start with a bad body: it must neither be flagged as loaded nor replace the
        // copy of the first start.
        startAndWait(server.url("/public/project/"), "zh-CN");
        EXPECT_FALSE(LibConsts::isLoadMinifestOk());
        EXPECT_EQ(stored(), good);
    }
    auto third = start(unreachable(), "zh-CN");
    EXPECT_EQ(LibConsts::manifest->toJson(), standardWith({{"interstitial_frequency", 3}}));
}

// The label also becomes the test's name, so it must be unique and free of blanks and punctuation.
// A case expects the same answer in loaded and storedAfter, since a text is stored only when it
// was accepted.
struct BadServerCase {
    std::string label;
    CannedReply reply;
    bool loaded;
    bool storedAfter;
};

void PrintTo(const BadServerCase& c, std::ostream* out) {
    *out << c.label;
}

class BadServer : public ManifestDownload, public ::testing::WithParamInterface<BadServerCase> {};

// A long value is taken whole up to the bound on a downloaded text; over it the text is refused unread.
const std::string LONG_VALUE = json{{"walkthrough", std::string(60000, 'w')}}.dump();
// 1048576 letters and 18 bytes of JSON around them, far over the bound of 65536, while LONG_VALUE
// has 60018 bytes and stays below it.
const std::string MEGABYTE_VALUE = json{{"walkthrough", std::string(1 << 20, 'w')}}.dump();

// WrongTypes counts as loaded because the body is a JSON object, whatever its fields hold.
// NestedThousandsDeep has only 10006 bytes, so it is the depth limit that refuses it. HugeBody
// would be valid JSON but for its length.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadServer,
    ::testing::Values(
        BadServerCase{"NotJson", CannedReply::http(200, "not json"), false, false},
        BadServerCase{"NotAnObject", CannedReply::http(200, "[1,2,3]"), false, false},
        BadServerCase{"WrongTypes",
                      CannedReply::http(200, R"({"interstitial_frequency": "x", "is_landscape": 0})"), true,
                      true},
        BadServerCase{"LongValue", CannedReply::http(200, LONG_VALUE), true, true},
        BadServerCase{"MegabyteValue", CannedReply::http(200, MEGABYTE_VALUE), false, false},
        BadServerCase{
            "NestedThousandsDeep",
            CannedReply::http(200, "{\"k\":" + std::string(5000, '[') + std::string(5000, ']') + "}"), false,
            false},
        BadServerCase{"CutOffMidway",
                      CannedReply::cutOff(R"({"interstitial_frequency": 3, "hints_rate": 9})", 20), false,
                      false},
        BadServerCase{"HugeBody", CannedReply::http(200, std::string(5 * 1024 * 1024, ' ') + "{}"), false,
                      false},
        BadServerCase{"ClosedAtOnce", CannedReply::closeAtOnce(), false, false}),
    [](const auto& info) { return info.param.label; });

TEST_P(BadServer, EndsInTheDocumentedOutcome) {
    CannedHttpServer server({GetParam().reply});
    auto driver = startAndWait(server.url("/public/project/"));
    EXPECT_EQ(LibConsts::isLoadMinifestOk(), GetParam().loaded);
    // An accepted body is kept as a string; without one the field is missing and stored() gives
    // null.
    EXPECT_EQ(stored().is_string(), GetParam().storedAfter);
    EXPECT_THAT(driver->events(), Contains(ENABLE_TRUE)) << "both outcomes hand over";
    EXPECT_TRUE(driver->tickUntilState(qLOMVIL::STATE_MENU)) << "the game goes on";
}

TEST_F(ManifestDownload, AServerThatNeverAnswersDoesNotHoldUpTheGame) {
    CannedHttpServer server({CannedReply::hold()});
    auto driver = start(server.url("/public/project/"));
    // The wait must run out, which shows that the request is still open when the game is driven on
    // to its menu.
    EXPECT_FALSE(driver->netwait(300));
    EXPECT_TRUE(driver->tickUntilState(qLOMVIL::STATE_MENU));
    EXPECT_THAT(driver->events(), Not(Contains(ENABLE_TRUE)));
    // The defaults filled in at the start stay in force while the answer is missing.
    EXPECT_EQ(LibConsts::manifest->toJson(), AdManifest().toJson());
}

} // namespace
