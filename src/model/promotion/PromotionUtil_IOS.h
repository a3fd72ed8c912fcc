#pragma once

#include "engine/Clip.h"
#include "engine/Container.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class PromotionAppItem;

// The cross-promotion strip: a list of the publisher's other apps downloaded from the configuration
// server, shown as a row of logos with captions on a dark rounded background. Items appear as their
// logos arrive; the strip shows only when asked after the list has loaded.
class PromotionUtil_IOS {
public:
    static constexpr double DEFAULT_Y = -999;
    static constexpr double TOP_Y = 10;
    // A bigger list is cut to this many apps, so a list cannot make the app download without end.
    static constexpr std::size_t MAX_APPS = 32;

    nlohmann::json _data;
    nlohmann::json appObjList = nlohmann::json::array();
    std::vector<std::shared_ptr<PromotionAppItem>> appItemList;
    std::shared_ptr<engine::Container> container;
    std::shared_ptr<engine::Clip> bg;
    // The list has been downloaded and has its "apps".
    bool loadJsonComplete = false;

    PromotionUtil_IOS();
    ~PromotionUtil_IOS();
    PromotionUtil_IOS(const PromotionUtil_IOS&) = delete;
    PromotionUtil_IOS& operator=(const PromotionUtil_IOS&) = delete;

    // Starts the list download and sets up an empty strip.
    void initialize();
    // Centres the strip across the top of the stage, at y (10 by default).
    void show_topCenter(double y = DEFAULT_Y);
    // Centres the strip along the bottom of the stage, where it was first placed.
    void show_bottomCenter();
    void hide();

    // The publisher's configuration server: the scheme and host of the built-in manifest address.
    static std::string server();
    // The list of this app on the server, in the folder of the device's platform.
    static std::string listAddress();

private:
    void onListLoaded(const std::string& text);
    void takeApps(const nlohmann::json& apps);
    void onAppItemLogoLoaded(PromotionAppItem& item);
    // Builds the background on the first show; true when it was built now.
    bool buildBackground();
    void putOnTop();
    void takeOff();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
