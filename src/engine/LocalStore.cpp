/*
 * Keeps each named store as one JSON object in memory, between its callers and a backend. The
 * object is loaded once, when the store is made; reads and changes then touch only that copy, and
 * flush hands the whole of it back to the backend. LocalStores owns the stores through pointers in
 * a map, so a reference it gave out stays good as more are opened.
 */
#include "engine/LocalStore.h"

#include "engine/DebugOutput.h"
#include "engine/JsonDepth.h"

namespace engine {

namespace {
// The key itself takes no level; the store's object around the value takes one.
constexpr int MAX_VALUE_DEPTH = StoreBackend::MAX_DEPTH - 1;

// Writing the text out as JSON is the test: dump throws a type_error on a string that is not valid
// UTF-8.
bool isUtf8(const std::string& text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// A store that is absent, or was saved as something other than an object, starts empty; writing by
// key into an array or a number would throw.
nlohmann::json objectOr(std::optional<nlohmann::json> loaded) {
    if (loaded && loaded->is_object()) {
        return std::move(*loaded);
    }
    return nlohmann::json::object();
}
} // namespace

// name_ is declared before data_ and so is filled first; load must read the member, as the
// parameter has been moved from by then.
LocalStore::LocalStore(std::string name, StoreBackend& backend)
    : name_(std::move(name)), backend_(backend), data_(objectOr(backend_.load(name_))) {}

LocalStore::LocalStore(std::string name, StoreBackend& backend, nlohmann::json data)
    : name_(std::move(name)), backend_(backend), data_(objectOr(std::move(data))) {}

bool LocalStore::has(const std::string& key) const {
    return data_.contains(key);
}

nlohmann::json LocalStore::get(const std::string& key) const {
    const auto found = data_.find(key);
    // A null held in loaded data reads the same as an absent key; has tells them apart.
    return found == data_.end() ? nlohmann::json() : *found;
}

std::optional<std::string> LocalStore::refusalOf(const std::string& key, const nlohmann::json& value) {
    if (!isUtf8(key)) {
        return "a key must be UTF-8 text";
    }
    if (JsonDepth::valueDeeperThan(value, MAX_VALUE_DEPTH)) {
        return "a value may nest at most " + std::to_string(MAX_VALUE_DEPTH) + " levels deep";
    }
    return std::nullopt;
}

bool LocalStore::set(const std::string& key, nlohmann::json value) {
    if (const auto refusal = refusalOf(key, value)) {
        DebugOutput::write("local store '" + name_ + "': not set: " + *refusal);
        return false;
    }
    if (value.is_null()) {
        remove(key);
    } else {
        data_[key] = std::move(value);
    }
    return true;
}

void LocalStore::remove(const std::string& key) {
    data_.erase(key);
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
}

bool LocalStore::flush() {
    return backend_.save(name_, data_) != StoreBackend::SaveResult::Failed;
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
    // The entry is made only after a successful load: indexing the map for an unknown name would
    // leave a null store behind under it.
    auto& store = stores_[name];
    store = std::make_unique<LocalStore>(name, backend_, std::move(*loaded));
    return store.get();
}

} // namespace engine
