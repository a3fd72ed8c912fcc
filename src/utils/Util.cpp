/*
 * Answers type questions, merges records and compares values on plain JSON. Merging rests on copy,
 * which unionObject and createObject both call, while clone and equal go through CBOR bytes. Only
 * remove changes its argument in place; the others return new values.
 */
#include "utils/Util.h"

#include <algorithm>

namespace {
bool isOf(const nlohmann::json& value, Util::Type type) {
    switch (type) {
    case Util::Type::String:
        return value.is_string();
    case Util::Type::Number:
        return value.is_number();
    case Util::Type::Boolean:
        return value.is_boolean();
    case Util::Type::Array:
        return value.is_array();
    case Util::Type::Object:
        // Everything but null matches, so a text is both a String and an Object.
        return !value.is_null();
    }
    return false;
}
} // namespace

const char* Util::nameOf(Type type) {
    switch (type) {
    case Type::String:
        return "String";
    case Type::Number:
        return "Number";
    case Type::Boolean:
        return "Boolean";
    case Type::Array:
        return "Array";
    case Type::Object:
        return "Object";
    }
    return "";
}

bool Util::isIn(const nlohmann::json& value, const std::vector<Type>& types) {
    return std::any_of(types.begin(), types.end(), [&value](Type type) { return isOf(value, type); });
}

void Util::remove(nlohmann::json& container, const nlohmann::json& item) {
    if (container.is_array()) {
        // The match uses JSON's own ==, which takes 1 and 1.0 as equal, whereas Util::equal tells
        // them apart by their encoding.
        const auto found = std::find(container.begin(), container.end(), item);
        if (found != container.end()) {
            container.erase(found);
        }
    } else if (container.is_object()) {
        for (auto it = container.begin(); it != container.end(); ++it) {
            if (*it == item) {
                container.erase(it);
                // The erase invalidates the iterator, so the loop must end here.
                return;
            }
        }
    }
}

nlohmann::json Util::unionObject(const nlohmann::json& a, const nlohmann::json& b) {
    // The inner copy starts from an empty object, so a stays untouched: {"x":1,"y":2} with {"y":3}
    // gives {"x":1,"y":3}.
    return copy(b, copy(a));
}

nlohmann::json Util::doAll(const std::function<nlohmann::json(const nlohmann::json&)>& function,
                           const nlohmann::json& list) {
    nlohmann::json results = nlohmann::json::array();
    // A null list has no elements and gives an empty array; a keyed record is walked by its
    // values.
    for (const nlohmann::json& element : list) {
        results.push_back(function(element));
    }
    return results;
}

nlohmann::json Util::createObject(nlohmann::json record, const nlohmann::json& properties) {
    return copy(properties, std::move(record));
}

bool Util::isEmpty(const nlohmann::json& record) {
    // A value that is not a record counts as empty, even a list with elements.
    return !record.is_object() || record.empty();
}

nlohmann::json Util::clone(const nlohmann::json& value) {
    return nlohmann::json::from_cbor(nlohmann::json::to_cbor(value));
}

nlohmann::json Util::copy(const nlohmann::json& from, nlohmann::json to) {
    // Unless both sides are records nothing is copied, and to comes back as it was.
    if (from.is_object() && to.is_object()) {
        for (const auto& [key, value] : from.items()) {
            to[key] = value;
        }
    }
    return to;
}

bool Util::equal(const nlohmann::json& a, const nlohmann::json& b) {
    return nlohmann::json::to_cbor(a) == nlohmann::json::to_cbor(b);
}
