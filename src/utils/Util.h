#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Container utilities over the library's plain values: lists (JSON arrays) and keyed records (JSON
// objects). Copies and comparisons go through the binary object encoding (CBOR), so two values are
// equal when they encode byte for byte alike.
class Util {
public:
    // The kinds of plain value. As on the platform, every value but none is an Object, and every
    // number a Number.
    enum class Type { String, Number, Boolean, Array, Object };

    static const char* nameOf(Type type);
    // Whether the value is of any listed kind; false for an empty list.
    static bool isIn(const nlohmann::json& value, const std::vector<Type>& types);
    // Takes out the first element equal to the item from a list, or the first key whose value equals
    // it from a keyed record.
    static void remove(nlohmann::json& container, const nlohmann::json& item);
    // A new record with the entries of a, then those of b; b wins.
    static nlohmann::json unionObject(const nlohmann::json& a, const nlohmann::json& b);
    // The function's results for the list's elements, in order.
    static nlohmann::json doAll(const std::function<nlohmann::json(const nlohmann::json&)>& function,
                                const nlohmann::json& list);
    // A record of the type made new, each property set on it by name.
    template <typename Record> static Record createObject(const nlohmann::json& properties) {
        Record record;
        for (const auto& [name, value] : properties.items()) {
            record.set(name, value);
        }
        return record;
    }
    // The record given, with the properties copied into it.
    static nlohmann::json createObject(nlohmann::json record, const nlohmann::json& properties);
    static bool isEmpty(const nlohmann::json& record);
    // A deep copy, encoded and read back.
    static nlohmann::json clone(const nlohmann::json& value);
    // Every key of from copied into to, which is returned.
    static nlohmann::json copy(const nlohmann::json& from, nlohmann::json to = nlohmann::json::object());
    static bool equal(const nlohmann::json& a, const nlohmann::json& b);
};
