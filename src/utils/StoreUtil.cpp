/*
 * Runs operations on named stores inside a guard that turns a thrown std::exception into a log
 * line and, for reads, a fallback value. A write changes the store in memory first and then
 * flushes it; a flush that returns false is logged, and nothing here undoes the change. The
 * delayed write splits these two steps, setting the keys at once and flushing from a scheduler
 * timeout.
 */
#include "utils/StoreUtil.h"

#include "engine/Platform.h"
#include "utils/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace {
engine::LocalStore& open(const std::string& name) {
    return engine::Platform::current().stores.open(name);
}

void flush(engine::LocalStore& store, const char* operation) {
    if (!store.flush()) {
        Log::error("StoreUtil", operation, store.name(), "flush failed");
    }
}

// The error's class name, as the platform names its errors.
std::string errorName(const std::exception& error) {
    int status = 0;
    // __cxa_demangle hands over a malloc'd buffer, so std::free must release it. On failure it
    // gives null and a non-zero status, and the raw typeid name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(error).name();
}

// Stored texts may carry ad ids and keys, so only their length is logged.
nlohmann::json loggable(const nlohmann::json& value) {
    if (!value.is_string()) {
        return value;
    }
    return "(text of " + std::to_string(value.get_ref<const std::string&>().size()) + " bytes)";
}

void report(const char* operation, const std::string& name, const std::exception& error) {
    Log::error("StoreUtil", operation, name, errorName(error), error.what());
}

// Runs a store operation; on an error it is logged and the fallback given instead.
template <typename Operation, typename Result = std::invoke_result_t<Operation>>
Result guarded(const char* operation, const std::string& name, Operation run, Result fallback) {
    try {
        return run();
    } catch (const std::exception& error) {
        report(operation, name, error);
        return fallback;
    }
}

// The form for operations without a result: three arguments select it, as the other overload needs
// a fallback as its fourth.
template <typename Operation> void guarded(const char* operation, const std::string& name, Operation run) {
    try {
        run();
    } catch (const std::exception& error) {
        report(operation, name, error);
    }
}
} // namespace

nlohmann::json StoreUtil::getStoreData(const std::string& name) {
    // After an error the caller gets an empty object, which looks the same as a store with no
    // entries.
    return guarded(
        "getStoreData", name, [&] { return open(name).data(); }, nlohmann::json::object());
}

nlohmann::json StoreUtil::getProperty(const std::string& name, const std::string& key) {
    return guarded(
        "getProperty", name, [&] { return open(name).get(key); }, nlohmann::json());
}

void StoreUtil::setProperty(const std::string& name, const std::string& key, const nlohmann::json& value) {
    guarded("setProperty", name, [&] {
        engine::LocalStore& store = open(name);
        store.set(key, value);
        flush(store, "setProperty");
        // Reached even when the flush returned false, since that is only logged; an exception
        // skips it.
        Log::traced("setProperty", name, key, loggable(value));
    });
}

void StoreUtil::setPropertiesWrittenAfter(const std::string& name, const nlohmann::json& values,
                                          double delayMs) {
    guarded("setProperty", name, [&] {
        engine::LocalStore& store = open(name);
        // An exception part-way leaves the earlier keys set and skips the rest, and the write
        // below is still scheduled.
        for (const auto& [key, value] : values.items()) {
            store.set(key, value);
            Log::traced("setProperty", name, key, loggable(value));
        }
    });
    // The callback runs after this method has returned, so it holds its own copy of the name,
    // opens the store again and needs its own guard.
    engine::Platform::current().scheduler.setTimeout(
        delayMs, [name] { guarded("setProperty", name, [&] { flush(open(name), "setProperty"); }); });
}

void StoreUtil::removeProperty(const std::string& name, const std::string& key) {
    guarded("removeProperty", name, [&] { open(name).remove(key); });
}

void StoreUtil::clear(const std::string& name) {
    guarded("clear", name, [&] {
        engine::LocalStore& store = open(name);
        store.clear();
        flush(store, "clear");
    });
}
