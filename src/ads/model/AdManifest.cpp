/*
 * Lets the manifest record be read and written by key name as well as by member. A table pairs
 * each key with a pointer to its member; field looks a name up there, get reads through the
 * pointer, and set writes through it after converting the JSON value to the member's type. A merge
 * runs from mergeText through mergeJson to set, one key at a time, so it overlays the values
 * already held and leaves the other fields as they were.
 */
#include "ads/model/AdManifest.h"

#include "utils/JsonText.h"
#include "utils/Log.h"
#include "utils/ReflectUtil.h"
#include "utils/ShippedSettings.h"
#include "utils/ValueConverter.h"

#include <algorithm>
#include <array>

// Names each field once, so a field's key cannot drift from its member.
#define MANIFEST_FIELD(name)                                                                                 \
    AdManifest::Field {                                                                                      \
#name, &AdManifest::name                                                                             \
    }
// Pastes the network's name onto nine prefixes, so admob gives ad_id1_admob and so on. A network
// listed through it must declare all nine members, or the table does not compile.
#define NETWORK_FIELDS(network)                                                                              \
    MANIFEST_FIELD(ad_enable_interstitial_##network), MANIFEST_FIELD(ad_enable_banner_##network),            \
        MANIFEST_FIELD(ad_show_interstitial_at_game_start_##network),                                        \
        MANIFEST_FIELD(ad_cache_interstitial_##network), MANIFEST_FIELD(ad_id1_##network),                   \
        MANIFEST_FIELD(ad_id2_##network), MANIFEST_FIELD(ad_interstitial_ration_##network),                  \
        MANIFEST_FIELD(ad_interstitial_times_##network), MANIFEST_FIELD(ad_banner_ration_##network)

namespace {
const std::array FIELDS = {
    MANIFEST_FIELD(manifest_url),
    MANIFEST_FIELD(app_id),
    MANIFEST_FIELD(url_moregame),
    MANIFEST_FIELD(url_moregame_amazon),
    MANIFEST_FIELD(url_moregame_samsung),
    MANIFEST_FIELD(url_allgame),
    MANIFEST_FIELD(is_landscape),
    MANIFEST_FIELD(is_enable_rate),
    MANIFEST_FIELD(is_enable_illegal_rate),
    MANIFEST_FIELD(is_show_interstitial_on_start),
    MANIFEST_FIELD(is_show_banner_on_game_view),
    MANIFEST_FIELD(is_show_promotion_on_start),
    MANIFEST_FIELD(promotion_app),
    MANIFEST_FIELD(is_force_user_promotion),
    MANIFEST_FIELD(ad_enable_all),
    MANIFEST_FIELD(ad_hide_banner_when_interstitial),
    MANIFEST_FIELD(walkthrough),
    MANIFEST_FIELD(is_moregame_target_one),
    MANIFEST_FIELD(is_moregame_linkto_all_apps),
    MANIFEST_FIELD(sequel_app),
    MANIFEST_FIELD(app_link),
    MANIFEST_FIELD(interstitial_frequency),
    MANIFEST_FIELD(hints_rate),
    MANIFEST_FIELD(hints_share),
    MANIFEST_FIELD(rate_for_walkthrough),
    MANIFEST_FIELD(share_for_walkthrough),
    MANIFEST_FIELD(hints_default),
    MANIFEST_FIELD(promotion_enable),
    MANIFEST_FIELD(wechatAppId),
    MANIFEST_FIELD(is_scale_y_small_banner),
    MANIFEST_FIELD(is_scale_y_large_banner),
    NETWORK_FIELDS(admob),
    NETWORK_FIELDS(chartboost),
    MANIFEST_FIELD(ad_id1_amazon_chartboost),
    MANIFEST_FIELD(ad_id2_amazon_chartboost),
    NETWORK_FIELDS(inmobi),
    NETWORK_FIELDS(baidu),
    NETWORK_FIELDS(iad),
};
// 31 single fields, 5 networks of 9 fields and the 2 Amazon ids make 78. A new member needs a row
// above and a higher count here; without the row it still compiles, but get, set and mergeJson do
// not know its key.
static_assert(FIELDS.size() == 78);

// The member's type picks one of these three overloads when set writes a field. A fourth field
// type would need its own overload, plus an entry in the variant, in Field::Type and in
// TYPE_NAMES.
void assign(std::string& target, const nlohmann::json& value) {
    target = ValueConverter::toText(value);
}

void assign(bool& target, const nlohmann::json& value) {
    target = ValueConverter::toTruth(value);
}

void assign(int& target, const nlohmann::json& value) {
    target = ValueConverter::toWhole(value);
}
} // namespace

#undef NETWORK_FIELDS
#undef MANIFEST_FIELD

// Members are initialized in the order the class declares them, whatever the order of this list.
// One that copies another must therefore be declared after it: sequel_app and app_link read
// app_id, url_allgame reads url_moregame, ad_id2_inmobi reads ad_id1_inmobi.
AdManifest::AdManifest()
    : manifest_url(shippedSetting("manifest_url")), app_id(shippedSetting("sequel_package_id")),
      url_moregame(googlePlayPage(shippedSetting("featured_package_id"))),
      url_moregame_amazon(shippedSetting("featured_package_id")), url_moregame_samsung(url_moregame_amazon),
      url_allgame(url_moregame), promotion_app(url_moregame_amazon),
      walkthrough(shippedSetting("walkthrough_url")), sequel_app(app_id), app_link(googlePlayPage(app_id)),
      wechatAppId(shippedSetting("wechat_app_id")), ad_id1_admob(shippedSetting("admob_banner_id")),
      ad_id2_admob(shippedSetting("admob_interstitial_id")),
      ad_id1_chartboost(shippedSetting("chartboost_app_id")),
      ad_id2_chartboost(shippedSetting("chartboost_app_signature")),
      ad_id1_amazon_chartboost(shippedSetting("chartboost_amazon_app_id")),
      ad_id2_amazon_chartboost(shippedSetting("chartboost_amazon_app_signature")),
      ad_id1_inmobi(shippedSetting("inmobi_property_id")), ad_id2_inmobi(ad_id1_inmobi),
      ad_id1_baidu(shippedSetting("baidu_app_id")), ad_id2_baidu(ad_id1_baidu) {}

std::string AdManifest::shippedSetting(const char* key) {
    return ShippedSettings::text(key);
}

// An empty id gives an empty link rather than a store address with no package in it.
std::string AdManifest::googlePlayPage(const std::string& packageId) {
    return packageId.empty() ? std::string() : "https://play.google.com/store/apps/details?id=" + packageId;
}

std::span<const AdManifest::Field> AdManifest::fields() {
    return FIELDS;
}

TypeDescription AdManifest::describeType() {
    // Indexed by the position of the member's type in the variant, so the order here must match
    // it: hints_rate is an int, position 2, and is described as "int".
    static constexpr const char* TYPE_NAMES[] = {"String", "Boolean", "int"};
    TypeDescription description{"AdManifest", {}};
    for (const Field& known : FIELDS) {
        description.properties.push_back({known.name, TYPE_NAMES[known.type()]});
    }
    return description;
}

// A linear search by exact name. The pointer leads into the static table, so callers do not own
// it.
const AdManifest::Field* AdManifest::field(const std::string& name) {
    const auto found =
        std::find_if(FIELDS.begin(), FIELDS.end(), [&](const Field& f) { return name == f.name; });
    return found == FIELDS.end() ? nullptr : &*found;
}

nlohmann::json AdManifest::get(const std::string& name) const {
    const Field* known = field(name);
    return known == nullptr ? nlohmann::json() : valueOf(*known);
}

nlohmann::json AdManifest::valueOf(const Field& known) const {
    return std::visit([this](auto member) { return nlohmann::json(this->*member); }, known.member);
}

bool AdManifest::set(const std::string& name, const nlohmann::json& value) {
    const Field* known = field(name);
    if (known == nullptr) {
        return false;
    }
    std::visit([&](auto member) { assign(this->*member, value); }, known->member);
    return true;
}

nlohmann::json AdManifest::toJson() const {
    return ReflectUtil::getPropertyList(*this);
}

// Anything but an object counts as nothing taken. The result counts known keys, not changed
// values: an object with hints_rate and one unknown key gives 1, even if hints_rate already held
// that value.
int AdManifest::mergeJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return 0;
    }
    int taken = 0;
    for (const auto& [key, value] : json.items()) {
        taken += set(key, value) ? 1 : 0;
    }
    return taken;
}

bool AdManifest::mergeText(const std::string& text) {
    std::string reason;
    const auto object = JsonText::parseObject(text, reason);
    if (!object) {
        Log::error("updateAdManifest", reason);
        return false;
    }
    // Reached only after the whole text has parsed, so a bad text cannot leave the record half
    // merged. The count is dropped: an object with no known key still returns true.
    mergeJson(*object);
    return true;
}
