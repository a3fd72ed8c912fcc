#pragma once

#include <nlohmann/json.hpp>

class AdManifest;

// Lists a setting record's properties by name with their current values, from the record's field
// table.
class ReflectUtil {
public:
    // Every field of the record is a plain writable field, so writableOnly leaves none out.
    static nlohmann::json getPropertyList(const AdManifest& record, bool writableOnly = false);
};
