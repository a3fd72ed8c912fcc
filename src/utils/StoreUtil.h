#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The thin layer over the platform's named local stores. Store errors are logged and swallowed.
class StoreUtil {
public:
    // The store's whole record (an object); the store is created when it does not exist.
    static nlohmann::json getStoreData(const std::string& name);
    // The value under key, or null.
    static nlohmann::json getProperty(const std::string& name, const std::string& key);
    // Sets the key and writes the store through to disk.
    static void setProperty(const std::string& name, const std::string& key, const nlohmann::json& value);
    // Sets every key of an object now and writes the store once, delayMs later, as a fresh install's
    // defaults are kept. A write of another key before then takes them to disk too.
    static void setPropertiesWrittenAfter(const std::string& name, const nlohmann::json& values,
                                          double delayMs);
    // Deletes the key in memory; the next write takes the removal to disk.
    static void removeProperty(const std::string& name, const std::string& key);
    // Empties the store, on disk too.
    static void clear(const std::string& name);
};
