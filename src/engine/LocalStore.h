#pragma once

#include "engine/StoreBackend.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// A named key-value store of JSON values. Changes stay in memory until flush writes them through.
class LocalStore {
public:
    LocalStore(std::string name, StoreBackend& backend);
    // A store that starts with this object, already read from the backend.
    LocalStore(std::string name, StoreBackend& backend, nlohmann::json data);

    const std::string& name() const { return name_; }
    bool has(const std::string& key) const;
    // The value under key, or null when absent.
    nlohmann::json get(const std::string& key) const;
    // Why no store can hold value under key (a key that is not UTF-8 text, which no file could keep;
    // a value nested too deep to be saved), or nothing when a store can.
    static std::optional<std::string> refusalOf(const std::string& key, const nlohmann::json& value);
    // Sets the key (null removes it). A key or value refused as above is logged and changes nothing.
    bool set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    void clear();
    const nlohmann::json& data() const { return data_; }
    // Writes the store; false when the backend failed to. A store the backend keeps in memory only
    // (it said why, once) is not a failure: the run goes on with it.
    bool flush();

private:
    std::string name_;
    StoreBackend& backend_;
    nlohmann::json data_;
};

// Opens stores by name; the same name gives the same store for the whole run.
class LocalStores {
public:
    explicit LocalStores(StoreBackend& backend) : backend_(backend) {}
    LocalStore& open(const std::string& name);
    // The store when it is open in this run or the backend holds it; null otherwise, and nothing is
    // made, so asking does not bring a store into being.
    LocalStore* find(const std::string& name);

private:
    StoreBackend& backend_;
    std::map<std::string, std::unique_ptr<LocalStore>> stores_;
};

} // namespace engine
