/*
 * Runs the whole game against a local HTTP server to check the strip of promoted apps: what it
 * requests, where each logo lies, which caption it has and which page a tap opens. The fixture
 * queues canned replies in the order of the requests, starts the game and keeps the strip found in
 * LibConsts::promotion. Items are placed as their logos load, before the strip is shown, so a test
 * can check places first and then show the strip and look at its background, its stage position
 * and the recorded events.
 */
#include "model/promotion/PromotionUtil_IOS.h"

#include "game/qLOMVIL.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionAppItem.h"
#include "platform/common/InstancePath.h"

#include "support/CannedHttpServer.h"
#include "support/CapturedDebugOutput.h"
#include "support/GameDriver.h"
#include "support/PngBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::string MANIFEST = R"({"promotion_enable": true})";

// Equality lets the matchers compare whole items, and the output operator below makes a mismatch
// readable in the test's report.
struct Placed {
    std::string name;
    double x;
    std::string caption;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << placed.name << " at " << placed.x << " \"" << placed.caption << "\"";
}

// The size fits the 72.png that the Android device asks for; the iPad asks for 114.png and is
// given its own picture.
std::string logo(std::uint32_t colour = 0xff3060c0u) {
    return pngBytes(72, 72, colour);
}

// The game on a device, with the manifest, the promotion list and the logos served from 127.0.0.1
// in the order the game asks for them: the manifest, the list, then each logo.
class PromotionStrip : public ::testing::Test {
protected:
    void serve(const json& list, const std::vector<CannedReply>& logos, const std::string& device = "android",
               const std::string& language = "en") {
        std::vector<CannedReply> replies = {CannedReply::http(200, MANIFEST),
                                            CannedReply::http(200, list.dump())};
        // There may be fewer logos than apps: a test that gives one logo for three apps sees all
        // three placed, because the last reply also answers the requests after it.
        replies.insert(replies.end(), logos.begin(), logos.end());
        // The server has to exist before the settings are written, since manifest_url is made from
        // its address.
        server = std::make_unique<CannedHttpServer>(replies);
        const json settings = {{"store_package_id", "com.example.rooms"},
                               {"apple_app_id", "123456789"},
                               {"sequel_package_id", "com.example.sequel"},
                               {"manifest_url", server->url("/public/project/")}};
        driver = std::make_unique<GameDriver>(disk, GameDriver::Options{device, language, settings, true});
        driver->start();
        // Lets the game run on before waiting for the network, so that the list and the logos have
        // been asked for and answered when a test looks at the strip.
        driver->wait(5000);
        ASSERT_TRUE(driver->netwait());
        ASSERT_NE(LibConsts::promotion, nullptr);
        // A borrowed pointer, good only while the driver's game is running.
        strip = LibConsts::promotion;
    }
    static json apps(const std::vector<json>& entries) { return {{"apps", entries}}; }
    static json entry(int index, const std::string& id) {
        return {{"index", index}, {"id", id}, {"name_en", "App " + id}, {"name_cn", "应用" + id}};
    }
    // The items on the strip, in the order they were added, with their place and caption.
    std::vector<Placed> placed() const {
        // Walks the container and not appItemList, because an item whose logo failed is in that
        // list but never among the children. The cast passes over the background, which is a child
        // too once the strip is shown.
        std::vector<Placed> items;
        for (const auto& child : strip->container->children()) {
            if (auto* item = dynamic_cast<PromotionAppItem*>(child.get())) {
                auto* caption = dynamic_cast<engine::Clip*>(item->getChildByName("caption"));
                items.push_back({item->name, item->x, caption != nullptr ? caption->text : "<none>"});
            }
        }
        return items;
    }
    engine::Rect stageBoundsOf(const std::string& path) {
        auto* node = platform::InstancePath::find(driver->game(), path);
        // A missing node, or one without bounds, gives a rectangle of -1s, so the test fails on
        // its numbers instead of reading through a null pointer.
        return node != nullptr && node->stageBounds() ? *node->stageBounds() : engine::Rect{-1, -1, -1, -1};
    }

    engine::MemoryStoreBackend disk;
    std::unique_ptr<CannedHttpServer> server;
    std::unique_ptr<GameDriver> driver;
    PromotionUtil_IOS* strip = nullptr;
};

TEST_F(PromotionStrip, ThreeAppsMakeA210By90BackgroundCentredAcrossTheTop) {
    serve(apps({entry(1, "com.a"), entry(2, "com.b"), entry(3, "com.c")}), {CannedReply::http(200, logo())});
    EXPECT_THAT(server->paths(),
                ElementsAre("/public/project/android/config/com.example.rooms.manifest.json",
                            "/public/project/android/promotion/com.example.rooms.json",
                            "/public/project/logo/com.a/72.png", "/public/project/logo/com.b/72.png",
                            "/public/project/logo/com.c/72.png"));
    EXPECT_TRUE(strip->loadJsonComplete);
    EXPECT_EQ(strip->appItemList.size(), 3u);
    EXPECT_THAT(placed(), ElementsAre(Placed{"app1", 0, "App com.a"}, Placed{"app2", 70, "App com.b"},
                                      Placed{"app3", 140, "App com.c"}));
    // Loading the items must not attach the strip; the container has no parent until one of the
    // show functions is called.
    EXPECT_EQ(strip->container->parent(), nullptr) << "not shown until asked";

    strip->show_topCenter();
    ASSERT_NE(strip->bg, nullptr);
    EXPECT_EQ(strip->container->parent(), static_cast<engine::Container*>(&driver->game()));
    EXPECT_EQ(driver->game().children().back().get(), strip->container.get()) << "on top of the app root";
    // Each app takes 70, so three make 210, and (600 - 210) / 2 = 195 centres them on a stage 600
    // wide.
    EXPECT_EQ(strip->container->x, 195);
    EXPECT_EQ(strip->container->y, 10);
    const engine::Rect background = stageBoundsOf("promotion.background");
    EXPECT_EQ(background.x, 195);
    // The container lies at 10 and the background begins 5 above it.
    EXPECT_EQ(background.y, 5);
    EXPECT_EQ(background.w, 210);
    EXPECT_EQ(background.h, 90);
    EXPECT_EQ(strip->container->childAt(0), strip->bg.get()) << "behind the items";
    const engine::Rect second = stageBoundsOf("promotion.app2.logo");
    // The second app lies at 70 inside the container, which itself starts at 195, so its logo is
    // at 265 on the stage.
    EXPECT_EQ(second.x, 195 + 70);
    EXPECT_EQ(second.y, 10);
    EXPECT_EQ(second.w, 64) << "the 72-pixel logo is scaled to 64";
    EXPECT_EQ(second.h, 64);

    // An argument replaces the default height of 10. Showing the strip again moves it down and
    // leaves it centred.
    strip->show_topCenter(40);
    EXPECT_EQ(strip->container->y, 40);
    EXPECT_EQ(strip->container->x, 195);
    strip->hide();
    EXPECT_EQ(strip->container->parent(), nullptr);
}

TEST_F(PromotionStrip, AnEntryWithoutIndexLiesAtTheStartOverTheFirstApp) {
    serve(apps({entry(2, "com.b"), {{"id", "com.x"}, {"name_en", "No index"}, {"extra", 1}}}),
          {CannedReply::http(200, logo())});
    // The place follows the index, (index - 1) * 70, so index 2 lies at 70 although it comes first
    // in the list. A missing index counts as 1 and gives 0. The names app1 and app2 follow the
    // order of the list instead.
    EXPECT_THAT(placed(), ElementsAre(Placed{"app1", 70, "App com.b"}, Placed{"app2", 0, "No index"}));
    EXPECT_EQ(strip->appItemList[1]->index, 1);
}

TEST_F(PromotionStrip, ABrokenOrOversizedLogoIsLoggedAndItsItemNeverShows) {
    CapturedDebugOutput output;
    // The replies meet the logos in order: a page that is no picture, a 404, a picture beyond the
    // size bound and a good one. Only the fourth app gets onto the strip.
    serve(apps({entry(1, "com.a"), entry(2, "com.b"), entry(3, "com.c"), entry(4, "com.d")}),
          {CannedReply::http(200, "<html>not a picture</html>"), CannedReply::http(404, ""),
           CannedReply::http(200, pngBytes(600, 600, 0xff000000u)), CannedReply::http(200, logo())});
    // The gaps of the failed logos are not closed: the fourth app stays at (4 - 1) * 70 = 210.
    EXPECT_THAT(placed(), ElementsAre(Placed{"app4", 210, "App com.d"}));
    EXPECT_FALSE(strip->appItemList[0]->loaded);
    EXPECT_TRUE(strip->appItemList[3]->loaded);
    EXPECT_TRUE(output.contains("Error Log:\tload app logo 1 failed: not a PNG picture "));
    EXPECT_TRUE(output.contains("Error Log:\tload app logo 3 failed: a picture of 600 x 600 is beyond the "
                                "bound of 512 x 512 "));
    strip->show_topCenter();
    // Four entries at 70 each make 280, though a single logo is visible.
    EXPECT_EQ(strip->bg->vars["width"], 280) << "the background still counts every entry of the list";
}

TEST_F(PromotionStrip, ATapOnALogoOpensThatAppsStorePage) {
    serve(apps({entry(1, "com.a"), entry(2, "com.b")}), {CannedReply::http(200, logo())});
    strip->show_topCenter();
    // Takes away the events recorded so far, so that the link looked for below comes from the tap.
    driver->events();
    ASSERT_TRUE(driver->press("promotion.app2.logo"));
    EXPECT_THAT(driver->events(),
                Contains(R"(url "https://play.google.com/store/apps/details?id=com.b" {"window":""})"));
}

// In Chinese the captions come from "name_cn", and the China rule sends every tap to the sequel.
TEST_F(PromotionStrip, OnAChineseDeviceCaptionsAndTapsFollowTheChinaRules) {
    serve(apps({entry(1, "com.a")}), {CannedReply::http(200, logo())}, "android", "zh-CN");
    EXPECT_THAT(placed(), ElementsAre(Placed{"app1", 0, "应用com.a"}));
    strip->show_topCenter();
    // Clears the earlier events before the tap. The link expected afterwards holds the
    // sequel_package_id from the settings, not the id of the app that was tapped.
    driver->events();
    ASSERT_TRUE(driver->press("promotion.app1.logo"));
    EXPECT_THAT(
        driver->events(),
        Contains(R"(url "https://play.google.com/store/apps/details?id=com.example.sequel" {"window":""})"));
}

TEST_F(PromotionStrip, AniPadAsksForTheIOSListAndTheLargeLogos) {
    serve(apps({entry(1, "com.a")}), {CannedReply::http(200, pngBytes(114, 114, 0xff00ff00u))}, "ipad");
    // Three parts of the paths change with the device: the folder is ios, the file is named after
    // the Apple id instead of the package id, and the logos are the 114-pixel ones.
    EXPECT_THAT(server->paths(), ElementsAre("/public/project/ios/config/123456789.manifest.json",
                                             "/public/project/ios/promotion/123456789.json",
                                             "/public/project/logo/com.a/114.png"));
    strip->show_topCenter();
    // The larger picture is scaled to the same 64 on the stage as the 72-pixel one.
    EXPECT_EQ(stageBoundsOf("promotion.app1.logo").w, 64);
}

// The bottom position is set once, when the background is built.
TEST_F(PromotionStrip, AlongTheBottomTheStripKeepsItsFirstPlace) {
    serve(apps({entry(1, "com.a"), entry(2, "com.b")}), {CannedReply::http(200, logo())});
    strip->show_bottomCenter();
    // Two apps make 140, and (600 - 140) / 2 = 230.
    EXPECT_EQ(strip->container->x, 230);
    EXPECT_EQ(strip->container->y, 390);
    // Moves the strip away by hand, so that a second call which set the height again would show.
    // It must stay at 0, whereas show_topCenter sets its own height even now that the background
    // exists.
    strip->container->y = 0;
    strip->show_bottomCenter();
    EXPECT_EQ(strip->container->y, 0);
    strip->show_topCenter();
    EXPECT_EQ(strip->container->y, 10);
}

struct BadListCase {
    const char* label;
    std::string body;
    const char* logged;
};

TEST_F(PromotionStrip, AListThatIsNotOneLeavesTheStripEmptyAndUnshown) {
    // The middle case is valid JSON without "apps". It has no line to look for, so its empty text
    // makes the log check below be skipped.
    const std::vector<BadListCase> cases = {
        {"not JSON", "<html>", "Error Log:\tupdatePromoManifest error"},
        {"no apps", R"({"games": []})", ""},
        {"apps not a list", R"({"apps": {"id": "com.a"}})", "Error Log:\tupdatePromoManifest error"},
    };
    for (const BadListCase& c : cases) {
        SCOPED_TRACE(c.label);
        CapturedDebugOutput output;
        driver.reset(); // one run at a time: a run owns the installed platform
        // The old game is gone by now, so nothing is still talking to the server that this one
        // replaces.
        server = std::make_unique<CannedHttpServer>(
            std::vector<CannedReply>{CannedReply::http(200, MANIFEST), CannedReply::http(200, c.body)});
        driver = std::make_unique<GameDriver>(
            disk,
            GameDriver::Options{"android", "en", {{"manifest_url", server->url("/public/project/")}}, true});
        driver->start();
        ASSERT_TRUE(driver->netwait());
        ASSERT_NE(LibConsts::promotion, nullptr);
        EXPECT_FALSE(LibConsts::promotion->loadJsonComplete);
        // Asking for the strip must change nothing while no list was loaded: no background is
        // built and the container stays unattached.
        LibConsts::promotion->show_topCenter();
        EXPECT_EQ(LibConsts::promotion->bg, nullptr);
        EXPECT_EQ(LibConsts::promotion->container->parent(), nullptr);
        // The two connections are the manifest and the list.
        EXPECT_EQ(server->connections(), 2) << "no logo is asked for";
        if (*c.logged != '\0') {
            // Compares only the start of a line, so whatever follows the fixed words in the log
            // does not matter.
            EXPECT_TRUE(std::any_of(output.lines().begin(), output.lines().end(),
                                    [&](const std::string& line) { return line.starts_with(c.logged); }));
        }
    }
}

TEST_F(PromotionStrip, AVeryLongListIsCut) {
    std::vector<json> many;
    for (int i = 1; i <= 40; ++i) {
        many.push_back(entry(i, "com.app" + std::to_string(i)));
    }
    // One 404 answers every logo request. No picture is needed, as the test counts requests and
    // not items.
    serve(apps(many), {CannedReply::http(404, "")});
    EXPECT_EQ(strip->appObjList.size(), PromotionUtil_IOS::MAX_APPS);
    // The list is cut before any logo is requested, so the server sees the manifest, the list and
    // one request for each entry kept, not all 40.
    EXPECT_EQ(server->connections(), 2 + static_cast<int>(PromotionUtil_IOS::MAX_APPS));
}

} // namespace
