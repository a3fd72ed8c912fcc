/*
 * Reads and writes the browser's localStorage through small JavaScript functions. Each catches
 * what the browser throws and returns it as a C string, which outcomeOf() turns into an Outcome
 * and frees. A text that is read comes back through a second pointer and is freed in the same way.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call answers the browser's error as a C string, or 0 when it went well.
// clang-format off
EM_JS(char*, storage_usable, (), {
    try {
        if (!window.localStorage) {
            return TessamorPage.cString('this browser has no localStorage');
        }
        // The value is ignored; the read is there to make a browser that blocks storage throw now.
        window.localStorage.getItem('tessamor/');
        return 0;
    } catch (error) {
        return TessamorPage.cString(TessamorPage.errorText(error));
    }
});
EM_JS(char*, storage_read, (const char* key, char** text), {
    try {
        // HEAPU32 counts in 4-byte words, so the byte address is divided by 4: address 1024 is
        // index 256.
        HEAPU32[text >> 2] = TessamorPage.cString(window.localStorage.getItem(UTF8ToString(key)));
        return 0;
    } catch (error) {
        return TessamorPage.cString(TessamorPage.errorText(error));
    }
});
EM_JS(char*, storage_write, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (error) {
        return TessamorPage.cString(TessamorPage.errorText(error));
    }
});
EM_JS(char*, storage_move, (const char* from, const char* to), {
    try {
        var storage = window.localStorage;
        // The copy comes before the removal, so when the write throws, for instance over quota,
        // the old key still holds its text.
        storage.setItem(UTF8ToString(to), storage.getItem(UTF8ToString(from)));
        storage.removeItem(UTF8ToString(from));
        return 0;
    } catch (error) {
        return TessamorPage.cString(TessamorPage.errorText(error));
    }
});
// clang-format on

namespace platform {

namespace {

using Owned = std::unique_ptr<char, decltype(&std::free)>;

Owned own(char* text) {
    return Owned(text, &std::free);
}

// Takes ownership of the error, which must not be used after this call; null means success.
TextStorage::Outcome outcomeOf(char* error) {
    const Owned owned = own(error);
    return owned ? TextStorage::Outcome{false, owned.get()} : TextStorage::Outcome{};
}

} // namespace

TextStorage::Outcome BrowserStorage::usable() {
    return outcomeOf(storage_usable());
}

TextStorage::Text BrowserStorage::read(const std::string& key) {
    // Starts as null so that a throw, which leaves it unset, reads as no text beside the error.
    char* text = nullptr;
    const Outcome outcome = outcomeOf(storage_read(key.c_str(), &text));
    const Owned owned = own(text);
    return {outcome, owned ? std::optional<std::string>(owned.get()) : std::nullopt};
}

TextStorage::Outcome BrowserStorage::write(const std::string& key, const std::string& text) {
    return outcomeOf(storage_write(key.c_str(), text.c_str()));
}

TextStorage::Outcome BrowserStorage::move(const std::string& from, const std::string& to) {
    return outcomeOf(storage_move(from.c_str(), to.c_str()));
}

} // namespace platform
