/*
 * Builds the event and tests a text against NAMES by content, case included.
 */
#include "ads/model/AdEvent.h"

#include <algorithm>

AdEvent::AdEvent(std::string type, nlohmann::json data) : RwEvent(std::move(type), std::move(data)) {}

bool AdEvent::isName(const std::string& type) {
    return std::any_of(NAMES.begin(), NAMES.end(), [&](const char* name) { return type == name; });
}
