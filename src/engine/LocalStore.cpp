#include "engine/LocalStore.h"

namespace engine {

namespace {
nlohmann::json objectOr(std::optional<nlohmann::json> loaded) {
    if (loaded && loaded->is_object()) {
        return std::move(*loaded);
    }
    return nlohmann::json::object();
}
} // namespace

LocalStore::LocalStore(std::string name, StoreBackend& backend)
    : name_(std::move(name)), backend_(backend), data_(objectOr(backend_.load(name_))) {}

LocalStore::LocalStore(std::string name, StoreBackend& backend, nlohmann::json data)
    : name_(std::move(name)), backend_(backend), data_(objectOr(std::move(data))) {}

bool LocalStore::has(const std::string& key) const {
    return data_.contains(key);
}

nlohmann::json LocalStore::get(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? nlohmann::json() : *found;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    if (value.is_null()) {
        remove(key);
        return;
    }
    data_[key] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    data_.erase(key);
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
}

bool LocalStore::flush() {
    return backend_.save(name_, data_);
}

LocalStore& LocalStores::open(const std::string& name) {
    auto& store = stores_[name];
    if (!store) {
        store = std::make_unique<LocalStore>(name, backend_);
    }
    return *store;
}

LocalStore* LocalStores::find(const std::string& name) {
    if (const auto open = stores_.find(name); open != stores_.end()) {
        return open->second.get();
    }
    auto loaded = backend_.load(name);
    if (!loaded) {
        return nullptr;
    }
    auto& store = stores_[name];
    store = std::make_unique<LocalStore>(name, backend_, std::move(*loaded));
    return store.get();
}

} // namespace engine
