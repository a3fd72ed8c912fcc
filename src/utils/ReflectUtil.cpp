#include "utils/ReflectUtil.h"

#include "ads/model/AdManifest.h"

nlohmann::json ReflectUtil::getPropertyList(const AdManifest& record, bool) {
    nlohmann::json properties = nlohmann::json::object();
    for (const AdManifest::Field& field : AdManifest::fields()) {
        properties[field.name] = record.get(field.name);
    }
    return properties;
}
