#pragma once

#include "utils/TypeDescription.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <variant>

// The ad manifest: one flat record whose public fields are named as the keys of the manifest JSON.
// Each field is a text, a truth value or a 32-bit whole number; the field table drives the JSON side.
class AdManifest {
public:
    struct Field {
        enum Type { Text, Truth, Whole };
        const char* name;
        std::variant<std::string AdManifest::*, bool AdManifest::*, int AdManifest::*> member;

        Type type() const { return static_cast<Type>(member.index()); }
    };

    // The standard set; ids and links come from the shipped settings when a platform is installed.
    AdManifest();

    std::string manifest_url;
    std::string app_id;
    std::string url_moregame;
    std::string url_moregame_amazon;
    std::string url_moregame_samsung;
    std::string url_allgame;
    bool is_landscape = true;
    bool is_enable_rate = false;
    bool is_enable_illegal_rate = false;
    bool is_show_interstitial_on_start = false;
    bool is_show_banner_on_game_view = false;
    bool is_show_promotion_on_start = false;
    std::string promotion_app;
    bool is_force_user_promotion = false;
    bool ad_enable_all = true;
    bool ad_hide_banner_when_interstitial = true;
    std::string walkthrough;
    bool is_moregame_target_one = false;
    bool is_moregame_linkto_all_apps = true;
    std::string sequel_app;
    std::string app_link;
    int interstitial_frequency = 1;
    int hints_rate = 5;
    int hints_share = 5;
    bool rate_for_walkthrough = true;
    bool share_for_walkthrough = false;
    int hints_default = 5;
    bool promotion_enable = false;
    std::string wechatAppId;
    bool is_scale_y_small_banner = false;
    bool is_scale_y_large_banner = true;

    bool ad_enable_interstitial_admob = true;
    bool ad_enable_banner_admob = true;
    bool ad_show_interstitial_at_game_start_admob = true;
    bool ad_cache_interstitial_admob = false;
    std::string ad_id1_admob;
    std::string ad_id2_admob;
    int ad_interstitial_ration_admob = 1;
    int ad_interstitial_times_admob = 1;
    int ad_banner_ration_admob = 100;

    bool ad_enable_interstitial_chartboost = true;
    bool ad_enable_banner_chartboost = false;
    bool ad_show_interstitial_at_game_start_chartboost = false;
    bool ad_cache_interstitial_chartboost = false;
    std::string ad_id1_chartboost;
    std::string ad_id2_chartboost;
    std::string ad_id1_amazon_chartboost;
    std::string ad_id2_amazon_chartboost;
    int ad_interstitial_ration_chartboost = 2;
    int ad_interstitial_times_chartboost = 999;
    int ad_banner_ration_chartboost = 0;

    bool ad_enable_interstitial_inmobi = false;
    bool ad_enable_banner_inmobi = false;
    bool ad_show_interstitial_at_game_start_inmobi = false;
    bool ad_cache_interstitial_inmobi = false;
    std::string ad_id1_inmobi;
    std::string ad_id2_inmobi;
    int ad_interstitial_ration_inmobi = 3;
    int ad_interstitial_times_inmobi = 2;
    int ad_banner_ration_inmobi = 100;

    bool ad_enable_interstitial_baidu = false;
    bool ad_enable_banner_baidu = false;
    bool ad_show_interstitial_at_game_start_baidu = false;
    bool ad_cache_interstitial_baidu = false;
    std::string ad_id1_baidu;
    std::string ad_id2_baidu;
    int ad_interstitial_ration_baidu = 4;
    int ad_interstitial_times_baidu = 2;
    int ad_banner_ration_baidu = 100;

    bool ad_enable_interstitial_iad = true;
    bool ad_enable_banner_iad = true;
    bool ad_show_interstitial_at_game_start_iad = false;
    bool ad_cache_interstitial_iad = true;
    std::string ad_id1_iad;
    std::string ad_id2_iad;
    int ad_interstitial_ration_iad = 5;
    int ad_interstitial_times_iad = 3;
    int ad_banner_ration_iad = 900;

    static std::span<const Field> fields();
    static const Field* field(const std::string& name);
    // The field table for reflection: every field a plain one, written and read.
    static TypeDescription describeType();

    // The field's value, or null for an unknown name.
    nlohmann::json get(const std::string& name) const;
    // Converts the value to the field's type; false, and nothing changed, for an unknown name.
    bool set(const std::string& name, const nlohmann::json& value);
    nlohmann::json toJson() const;
    // Takes every key that names a field, converted to its type; returns how many were taken.
    int mergeJson(const nlohmann::json& json);
    // Merges a JSON object given as text. Text that is not one is logged and changes nothing.
    bool mergeText(const std::string& text);

protected:
    // A shipped setting as text; empty without a platform or when the setting is not a text.
    static std::string shippedSetting(const char* key);
    static std::string googlePlayPage(const std::string& packageId);

private:
    nlohmann::json valueOf(const Field& known) const;
};
