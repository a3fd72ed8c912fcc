/*
 * Loads and saves named JSON stores as texts in the browser's storage. Both paths first ask
 * whether the storage can be used, and they share the set of stores kept in memory only. A load
 * that cannot read a text, or cannot set a broken one aside, adds its store to that set, and later
 * saves then leave the stored text alone. Only load() looks at the old text, so it has to come
 * before the first save() for a broken text to be kept.
 */
#include "platform/web/StorageStoreBackend.h"

#include "engine/DebugOutput.h"
#include "engine/JsonDepth.h"

namespace platform {

namespace {
void log(const std::string& name, const std::string& message) {
    engine::DebugOutput::write("local store '" + name + "': " + message);
}
} // namespace

// The first answer is kept in usable_ for the life of this object, so the storage is asked, and a
// refusal logged, only once.
bool StorageStoreBackend::storageUsable() {
    if (!usable_) {
        const TextStorage::Outcome outcome = storage_.usable();
        usable_ = outcome.done;
        if (!outcome.done) {
            engine::DebugOutput::write("local stores: the browser's storage cannot be used (" +
                                       outcome.error + "); the game plays on, and nothing is saved");
        }
    }
    return *usable_;
}

std::optional<nlohmann::json> StorageStoreBackend::load(const std::string& name) {
    if (!storageUsable()) {
        return std::nullopt;
    }
    const TextStorage::Text stored = storage_.read(keyFor(name));
    // A failed read is not an empty store: the text may still be there, so saves must not
    // overwrite it.
    if (!stored.outcome.done) {
        keepInMemory(name, "cannot be read: " + stored.outcome.error);
        return std::nullopt;
    }
    if (!stored.text) {
        return std::nullopt;
    }
    return parseOrSetAside(name, *stored.text);
}

std::optional<nlohmann::json> StorageStoreBackend::parseOrSetAside(const std::string& name,
                                                                   const std::string& text) {
    // The depth is measured on the raw text, before the parser builds a value from it.
    if (engine::JsonDepth::textDeeperThan(text, MAX_DEPTH)) {
        setAside(name, "is nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside(name, "is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// Keeps a broken text under a key no earlier broken copy uses, so nothing stored is lost.
void StorageStoreBackend::setAside(const std::string& name, const std::string& fault) {
    const std::string key = keyFor(name);
    for (int n = 1; n <= MAX_BROKEN_COPIES; ++n) {
        const std::string kept = key + ".broken-" + std::to_string(n);
        const TextStorage::Text earlier = storage_.read(kept);
        // A taken key is passed over: with copies 1 and 2 present, the text goes to ".broken-3".
        if (earlier.outcome.done && earlier.text) {
            continue;
        }
        // When the candidate key cannot be read, nothing is moved, since it may hold an earlier
        // copy; the read's own failure is reported instead.
        const TextStorage::Outcome moved = earlier.outcome.done ? storage_.move(key, kept) : earlier.outcome;
        if (!moved.done) {
            keepInMemory(name, fault + " and cannot be set aside: " + moved.error);
            return;
        }
        log(name, key + " " + fault + "; starting empty, the old text is kept as " + kept);
        return;
    }
    keepInMemory(name, fault + " and cannot be set aside: " + std::to_string(MAX_BROKEN_COPIES) +
                           " broken copies are kept already");
}

void StorageStoreBackend::keepInMemory(const std::string& name, const std::string& problem) {
    // insert() reports true only for a new name, which limits the message to one per store.
    if (inMemoryOnly_.insert(name).second) {
        log(name, keyFor(name) + " " + problem +
                      "; it is left as it is, and this run keeps the store in memory only");
    }
}

engine::StoreBackend::SaveResult StorageStoreBackend::save(const std::string& name,
                                                           const nlohmann::json& data) {
    // The data is judged before the storage, so a value of the wrong shape is reported as Failed
    // even when nothing could be written anyway.
    if (!data.is_object()) {
        log(name, "refused: a store holds a JSON object");
        return SaveResult::Failed;
    }
    if (engine::JsonDepth::valueDeeperThan(data, MAX_DEPTH)) {
        log(name, "refused: nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return SaveResult::Failed;
    }
    if (!storageUsable() || inMemoryOnly_.contains(name)) {
        return SaveResult::KeptInMemory;
    }
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const TextStorage::Outcome written = storage_.write(keyFor(name), text);
    // The store is not marked as memory only here, so the next save tries the storage again.
    if (!written.done) {
        log(name, "cannot save: " + written.error);
        return SaveResult::Failed;
    }
    return SaveResult::Written;
}

} // namespace platform
