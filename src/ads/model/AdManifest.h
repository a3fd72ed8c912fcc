#pragma once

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

    // The standard set; the two links come from the shipped settings when a platform is installed.
    AdManifest();

    std::string manifest_url;
    bool is_show_banner_on_game_view = false;
    bool is_show_promotion_on_start = false;
    bool ad_enable_all = true;
    std::string walkthrough;
    int interstitial_frequency = 1;

    static std::span<const Field> fields();
    static const Field* field(const std::string& name);

    // The field's value, or null for an unknown name.
    nlohmann::json get(const std::string& name) const;
    // False, and nothing changed, for an unknown name or a value of the wrong type.
    bool set(const std::string& name, const nlohmann::json& value);
    nlohmann::json toJson() const;
    // Takes every known key whose value has the right type; returns how many were taken.
    int mergeJson(const nlohmann::json& json);

private:
    nlohmann::json valueOf(const Field& known) const;
};
