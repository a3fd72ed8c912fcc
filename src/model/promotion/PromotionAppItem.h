#pragma once

#include "engine/Clip.h"
#include "engine/Container.h"
#include "events/EventDispatcher.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// One promoted app in the strip: its logo, downloaded as a picture, with its caption under it. A tap
// on the logo opens the app's store page. The item shows only once its logo has arrived; a logo that
// cannot be loaded or decoded is logged and its item never shows.
class PromotionAppItem : public engine::Container {
public:
    static constexpr const char* LOGO_LOADED = "logoLoaded";

    // The app's place in the strip, from 1.
    int index = 1;
    // The app's store id; it also names the app's logo folder.
    std::string id;
    std::string appName;
    std::string logoUrl;
    bool loaded = false;
    // Raises LOGO_LOADED when the logo has arrived.
    EventDispatcher events;

    // Reads the list entry ("index", "id", "name_cn" or "name_en"; missing keys keep the start values)
    // and starts loading the logo.
    void init(const nlohmann::json& entry);
    // Puts the logo, and on the first call the caption, into the item, once the logo is there.
    void show();

    // The logo of an app on the server: 114 pixels on an iPad, 72 on every other device.
    static std::string logoAddress(const std::string& server, const std::string& appId);

private:
    void readEntry(const nlohmann::json& entry);
    void onLogoArrived(const std::string& bytes);
    void onLogoFailed(const std::string& heading, const std::string& message);
    void onLogoClick();

    std::shared_ptr<engine::Container> holder_;
    std::shared_ptr<engine::Clip> caption_;
};
