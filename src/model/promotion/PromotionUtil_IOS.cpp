/*
 * Downloads the list of promoted apps and lays their logos out as a strip that can be put at the
 * top or bottom of the stage. initialize() resets the strip and requests the list; a valid reply
 * reaches takeApps(), which creates one item per entry and starts its logo download. Items join
 * the container one by one as their logos arrive, whether or not the strip is on the stage. The
 * show methods do nothing until a list has been accepted, then build the background once and
 * attach the container to the app root.
 */
#include "model/promotion/PromotionUtil_IOS.h"

#include "app/Root.h"
#include "engine/Platform.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionAppItem.h"
#include "model/promotion/PromotionConst.h"
#include "utils/JsonText.h"
#include "utils/Log.h"
#include "utils/ShippedSettings.h"

namespace {
// 64 + 6 = 70 units from one logo's left edge to the next.
constexpr double ITEM_STEP = PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X;
// The background reaches 5 above the logos and leaves room for the captions under them.
constexpr double BACKGROUND_TOP = -5;
// 64 + 26 = 90, so from its top at -5 the background reaches down to 85.
constexpr double BACKGROUND_HEIGHT = PromotionConst::APP_ITEM_HEIGHT + 26;
} // namespace

PromotionUtil_IOS::PromotionUtil_IOS() = default;

PromotionUtil_IOS::~PromotionUtil_IOS() {
    // The root shares ownership of a shown container, so without this the strip would stay on the
    // stage after its manager is gone.
    takeOff();
}

std::string PromotionUtil_IOS::server() {
    const std::string base = ShippedSettings::text("manifest_url");
    const auto scheme = base.find("://");
    if (scheme == std::string::npos) {
        Log::error("no configuration server in the manifest address", base);
        return {};
    }
    // Skips the three characters of "://" so that the first slash found is the one ending the
    // host. With no path after the host, find() gives npos and substr() keeps the whole address.
    return base.substr(0, base.find('/', scheme + 3));
}

std::string PromotionUtil_IOS::listAddress() {
    const std::string folder = LibConsts::isIOS
                                   ? "/public/project/ios/promotion/" + GameURLs::APPLE_APP_ID
                                   : "/public/project/android/promotion/" + GameURLs::PLAY_APP_ID;
    return server() + folder + ".json";
}

void PromotionUtil_IOS::initialize() {
    appObjList = nlohmann::json::array();
    appItemList.clear();
    // Must run before the container is replaced, or the old strip would stay on the stage with
    // nothing here pointing to it.
    takeOff();
    container = std::make_shared<engine::Container>();
    container->name = "promotion";
    bg.reset();
    // The handlers capture a raw this, so they check this token first; it expires with the object,
    // and a late reply is then ignored.
    const std::weak_ptr<bool> alive = alive_;
    auto whileAlive = [alive](auto handle) {
        return [alive, handle](const std::string& text) {
            if (!alive.expired()) {
                handle(text);
            }
        };
    };
    engine::Platform::current().http.get(
        listAddress(),
        {whileAlive([this](const std::string& body) { onListLoaded(body); }),
         whileAlive([](const std::string& message) { Log::error("ioErrorHandler: " + message); }),
         whileAlive([](const std::string& message) { Log::error("securityErrorHandler: " + message); })});
}

void PromotionUtil_IOS::onListLoaded(const std::string& text) {
    std::string reason;
    // The length is checked before the text is logged or parsed.
    if (!JsonText::downloadShortEnough(text, reason)) {
        Log::error("updatePromoManifest error", reason);
        return;
    }
    Log::traced("updatePromoManifest when load from server", text);
    const auto parsed = JsonText::parseObject(text, reason);
    if (!parsed) {
        Log::error("updatePromoManifest error", reason);
        return;
    }
    _data = *parsed;
    const auto apps = _data.find("apps");
    // A list without "apps" is passed over silently; loadJsonComplete is not set by it.
    if (apps == _data.end()) {
        return;
    }
    if (!apps->is_array()) {
        Log::error("updatePromoManifest error", "\"apps\" is not a list");
        return;
    }
    takeApps(*apps);
}

void PromotionUtil_IOS::takeApps(const nlohmann::json& apps) {
    loadJsonComplete = true;
    appObjList = apps;
    // The surplus is cut before the items are made, so it costs no downloads and does not widen
    // the background.
    if (appObjList.size() > MAX_APPS) {
        Log::error("updatePromoManifest: only the first apps are shown:", static_cast<int>(MAX_APPS));
        appObjList.erase(appObjList.begin() + MAX_APPS, appObjList.end());
    }
    for (std::size_t i = 0; i < appObjList.size(); ++i) {
        auto item = std::make_shared<PromotionAppItem>();
        item->name = "app" + std::to_string(i + 1);
        // A plain pointer, because a shared_ptr held by a listener in the item's own dispatcher
        // would form a cycle and the item would never be freed.
        PromotionAppItem* listened = item.get();
        const std::weak_ptr<bool> alive = alive_;
        item->events.addEventListener(PromotionAppItem::LOGO_LOADED, [this, alive, listened](const RwEvent&) {
            if (!alive.expired()) {
                onAppItemLogoLoaded(*listened);
            }
        });
        appItemList.push_back(item);
        // Called last: the listener has to be in place before the download that raises the event
        // is started.
        item->init(appObjList[i]);
    }
}

void PromotionUtil_IOS::onAppItemLogoLoaded(PromotionAppItem& item) {
    // The place comes from the entry's index and not from the order of arrival: index 1 gives x 0
    // and index 3 gives 2 * 70 = 140, even if the third logo comes first.
    item.x = (item.index - 1) * ITEM_STEP;
    item.y = 0;
    item.show();
    container->addChild(item.shared_from_this());
    Log::traced("onAppItemLogoLoaded", item.index, item.appName, item.x, item.y, item.visible);
}

void PromotionUtil_IOS::show_topCenter(double y) {
    if (!loadJsonComplete) {
        return;
    }
    // The centring below reads the background's width, so the background has to exist by now.
    buildBackground();
    container->x = (LibConsts::WIDTH_FLA - bg->vars["width"]) / 2;
    // DEFAULT_Y stands for "no position given" and is replaced by TOP_Y.
    container->y = y == DEFAULT_Y ? TOP_Y : y;
    putOnTop();
    Log::traced("show_topCenter", container->x, container->y, bg->vars["width"], bg->vars["height"]);
}

void PromotionUtil_IOS::show_bottomCenter() {
    if (!loadJsonComplete) {
        return;
    }
    if (buildBackground()) {
        container->x = (LibConsts::WIDTH_FLA - bg->vars["width"]) / 2;
        container->y = LibConsts::HEIGHT_FLA - bg->vars["height"];
    }
    putOnTop();
    Log::traced("show_bottomCenter", container->x, container->y);
}

bool PromotionUtil_IOS::buildBackground() {
    // False tells show_bottomCenter() that the background was already there, and it then leaves
    // the strip's position alone.
    if (bg) {
        return false;
    }
    // Counts the listed apps and not the logos that have arrived, so the width is final from the
    // start: four apps give 4 * 70 = 280.
    const double width = static_cast<double>(appObjList.size()) * ITEM_STEP;
    bg = engine::Platform::current().symbols.create("PromotionBackground");
    bg->name = "background";
    bg->y = BACKGROUND_TOP;
    bg->vars["width"] = width;
    bg->vars["height"] = BACKGROUND_HEIGHT;
    bg->hitShape = engine::HitShape::rect(0, 0, width, BACKGROUND_HEIGHT);
    // Index 0 keeps the background behind logos that were added earlier.
    container->addChildAt(bg, 0);
    return true;
}

void PromotionUtil_IOS::putOnTop() {
    if (LibConsts::root == nullptr) {
        Log::error("show the promotion strip: no app root");
        return;
    }
    LibConsts::root->addChild(container);
}

void PromotionUtil_IOS::hide() {
    Log::traced("hide");
    // The container, its items and the background are kept, so a later show call reuses them.
    takeOff();
}

void PromotionUtil_IOS::takeOff() {
    // Covers both a container not yet created, before initialize(), and one that is not on the
    // stage.
    if (container && container->parent() != nullptr) {
        container->parent()->removeChild(container.get());
    }
}
