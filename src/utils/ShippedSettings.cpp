/*
 * Reads the platform's settings afresh on each call and keeps no copy; settings that are not a
 * JSON object count as having no keys.
 */
#include "utils/ShippedSettings.h"

#include "engine/Platform.h"

std::string ShippedSettings::text(const std::string& key) {
    if (!engine::Platform::installed()) {
        return {};
    }
    const nlohmann::json& settings = engine::Platform::current().settings;
    const auto found = settings.is_object() ? settings.find(key) : settings.end();
    return found != settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}
