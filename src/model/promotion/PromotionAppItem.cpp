/*
 * Loads one promoted app's logo and builds its clickable view. init() reads the list entry,
 * derives the logo address from the id and starts the download; the reply is decoded into a scaled
 * picture inside holder_, and LOGO_LOADED is raised. The strip that listens then calls show(),
 * which attaches the logo, the caption and the click handler. Download and decoding failures both
 * end in onLogoFailed(), which leaves loaded false, so show() does nothing.
 */
#include "model/promotion/PromotionAppItem.h"

#include "engine/Platform.h"
#include "model/promotion/PromotionConst.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "utils/DeviceUtil.h"
#include "utils/LocationUtil.h"
#include "utils/Log.h"
#include "utils/ShareUtil.h"
#include "utils/UriComponent.h"
#include "utils/ValueConverter.h"

namespace {
// The caption is half a gap wider than the logo and sits just under it.
constexpr double CAPTION_WIDTH = PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X / 2;
// Puts the caption's top at 64 + 2 = 66.
constexpr double CAPTION_GAP = 2;
} // namespace

std::string PromotionAppItem::logoAddress(const std::string& server, const std::string& appId) {
    // The id is encoded so that its characters cannot change the path. An id of 12345 on an iPad
    // gives /public/project/logo/12345/114.png after the server.
    return server + "/public/project/logo/" + UriComponent::encode(appId) +
           (DeviceUtil::isIpad() ? "/114.png" : "/72.png");
}

void PromotionAppItem::init(const nlohmann::json& entry) {
    // The entry is read first because the logo address is built from id.
    readEntry(entry);
    logoUrl = logoAddress(PromotionUtil_IOS::server(), id);
    Log::traced("logoUrl", logoUrl);
    // The reply can come after the item is gone, so the handlers hold it weakly and do nothing
    // then. This needs an item already owned by a shared_ptr: without one the weak pointer is
    // empty and even a good reply is ignored.
    const std::weak_ptr<DisplayObject> self = weak_from_this();
    auto whileShown = [self](auto handle) {
        return [self, handle](const std::string& text) {
            if (auto item = std::static_pointer_cast<PromotionAppItem>(self.lock())) {
                handle(*item, text);
            }
        };
    };
    engine::Platform::current().http.get(
        logoUrl,
        {whileShown([](PromotionAppItem& item, const std::string& bytes) { item.onLogoArrived(bytes); }),
         whileShown([](PromotionAppItem& item, const std::string& message) {
             item.onLogoFailed("ioErrorHandler: ", message);
         }),
         whileShown([](PromotionAppItem& item, const std::string& message) {
             item.onLogoFailed("securityErrorHandler: ", message);
         })});
}

void PromotionAppItem::readEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        Log::error("promotion entry is not an object");
        return;
    }
    if (const auto found = entry.find("index"); found != entry.end()) {
        index = ValueConverter::toWhole(*found);
    }
    if (const auto found = entry.find("id"); found != entry.end()) {
        id = ValueConverter::toText(*found);
    }
    // Only the key for the current location is looked up; if it is absent, appName stays as it was
    // and the other language is not tried.
    const char* captionKey = LocationUtil::isLocatedInChina() ? "name_cn" : "name_en";
    if (const auto found = entry.find(captionKey); found != entry.end()) {
        appName = ValueConverter::toText(*found);
    }
}

void PromotionAppItem::onLogoArrived(const std::string& bytes) {
    auto& platform = engine::Platform::current();
    engine::PictureDecoder::Result decoded = platform.pictures.decode(bytes);
    if (!decoded.picture) {
        onLogoFailed("load app logo " + std::to_string(index) + " failed: ", decoded.error);
        return;
    }
    Log::traced("load app logo " + std::to_string(index) + " complete.");
    auto logo = platform.symbols.create("PromotionLogo");
    logo->name = "picture";
    logo->picture = decoded.picture;
    // Scales whatever size arrives to the strip's 64 by 64: a picture 72 wide gets 64 / 72, about
    // 0.89, and one 114 wide about 0.56.
    logo->scaleX = PromotionConst::APP_ITEM_WIDTH / decoded.picture->width;
    logo->scaleY = PromotionConst::APP_ITEM_HEIGHT / decoded.picture->height;
    holder_ = std::make_shared<engine::Container>();
    holder_->name = "logo";
    holder_->hitShape =
        engine::HitShape::rect(0, 0, PromotionConst::APP_ITEM_WIDTH, PromotionConst::APP_ITEM_HEIGHT);
    holder_->addChild(logo);
    // Set before the event, because the strip's listener calls show(), which returns at once while
    // loaded is false.
    loaded = true;
    events.dispatchEvent(RwEvent(LOGO_LOADED));
}

void PromotionAppItem::onLogoFailed(const std::string& heading, const std::string& message) {
    Log::error(heading + message);
}

void PromotionAppItem::show() {
    if (!loaded) {
        return;
    }
    if (!contains(holder_.get())) {
        addChild(holder_);
    }
    // The caption also marks the click listener as attached; without this return a second show()
    // would add another one and a tap would open the store twice.
    if (caption_) {
        return;
    }
    caption_ = engine::Platform::current().symbols.create("PromotionCaption");
    caption_->name = "caption";
    caption_->text = appName;
    caption_->vars["width"] = CAPTION_WIDTH;
    caption_->y = PromotionConst::APP_ITEM_HEIGHT + CAPTION_GAP;
    addChild(caption_);
    holder_->useHandCursor = true;
    holder_->addListener(engine::PointerType::Click, [this](engine::PointerEvent&) { onLogoClick(); });
}

void PromotionAppItem::onLogoClick() {
    Log::traced("onClick", id);
    ShareUtil::gotoMarket(id);
}
