#pragma once

#include "utils/TypeDescription.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

// A record reflection can list: its type describes itself, and a record reads a property by name.
template <typename Record>
concept DescribedRecord = requires(const Record& record, const std::string& name) {
    { Record::describeType() } -> std::same_as<TypeDescription>;
    { record.get(name) } -> std::convertible_to<nlohmann::json>;
};

// Lists a record's properties by name with their current values, from the description of its type.
// A type's description is built the first time it is asked for and kept, keyed by type; its
// properties are put in order, accessors first, then plain fields.
class ReflectUtil {
public:
    template <DescribedRecord Record> static const TypeDescription& getDescribeType() {
        return describe(typeid(Record), &Record::describeType);
    }

    // Every described property and its value; with writableOnly, read-only ones are left out. The
    // order of the names is not fixed.
    template <DescribedRecord Record>
    static nlohmann::json getPropertyList(const Record& record, bool writableOnly = false) {
        nlohmann::json properties = nlohmann::json::object();
        for (const TypeDescription::Property& property : getDescribeType<Record>().properties) {
            if (!(writableOnly && property.readonly)) {
                properties[property.name] = record.get(property.name);
            }
        }
        return properties;
    }

private:
    static const TypeDescription& describe(std::type_index type, TypeDescription (*build)());
};
