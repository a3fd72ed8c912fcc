#include "ads/model/AdManifest.h"

#include "engine/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
const std::array<AdManifest::Field, 6> FIELDS = {{
    {"manifest_url", &AdManifest::manifest_url},
    {"is_show_banner_on_game_view", &AdManifest::is_show_banner_on_game_view},
    {"is_show_promotion_on_start", &AdManifest::is_show_promotion_on_start},
    {"ad_enable_all", &AdManifest::ad_enable_all},
    {"walkthrough", &AdManifest::walkthrough},
    {"interstitial_frequency", &AdManifest::interstitial_frequency},
}};

std::string shippedSetting(const char* key) {
    if (!engine::Platform::installed()) {
        return {};
    }
    const nlohmann::json& settings = engine::Platform::current().settings;
    const auto found = settings.is_object() ? settings.find(key) : settings.end();
    return found != settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool assign(std::string& target, const nlohmann::json& value) {
    if (!value.is_string()) {
        return false;
    }
    target = value.get<std::string>();
    return true;
}

bool assign(bool& target, const nlohmann::json& value) {
    if (!value.is_boolean()) {
        return false;
    }
    target = value.get<bool>();
    return true;
}

// A number with a fraction, or beyond 32 bits, is not a whole number of the manifest.
bool assign(int& target, const nlohmann::json& value) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    const bool whole = number == std::trunc(number) && number >= std::numeric_limits<std::int32_t>::min() &&
                       number <= std::numeric_limits<std::int32_t>::max();
    if (whole) {
        target = static_cast<int>(number);
    }
    return whole;
}
} // namespace

AdManifest::AdManifest()
    : manifest_url(shippedSetting("manifest_url")), walkthrough(shippedSetting("walkthrough_url")) {}

std::span<const AdManifest::Field> AdManifest::fields() {
    return FIELDS;
}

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
    return known != nullptr &&
           std::visit([&](auto member) { return assign(this->*member, value); }, known->member);
}

nlohmann::json AdManifest::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    for (const Field& f : FIELDS) {
        json[f.name] = valueOf(f);
    }
    return json;
}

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
