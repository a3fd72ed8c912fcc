#include "engine/LocalStore.h"

namespace engine {

namespace {
nlohmann::json loadObject(StoreBackend& backend, const std::string& name) {
    auto loaded = backend.load(name);
    if (loaded && loaded->is_object()) {
        return std::move(*loaded);
    }
    return nlohmann::json::object();
}
} // namespace

LocalStore::LocalStore(std::string name, StoreBackend& backend)
    : name_(std::move(name)), backend_(backend), data_(loadObject(backend_, name_)) {}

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

} // namespace engine
