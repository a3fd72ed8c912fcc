/*
 * Opens libcurl at run time and fills a table with the functions the clients call. The lookups
 * come first, then libcurl's global initialisation, and only a table that passed both is returned.
 * The function pointers are null until then, so a caller must use the returned object and not a
 * default one.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/posix/SharedLibrary.h"

#include <mutex>

namespace platform {

std::optional<CurlLibrary> CurlLibrary::open(const std::string& soname, std::string& error) {
    const std::optional<SharedLibrary> library = SharedLibrary::open(soname, error);
    if (!library) {
        return std::nullopt;
    }
    CurlLibrary curl;
    CURLcode (*globalInit)(long) = nullptr;
    // The first missing function ends the chain, so no later lookup can overwrite its error.
    const bool complete = library->find("curl_global_init", globalInit, error) &&
                          library->find("curl_easy_init", curl.easyInit, error) &&
                          library->find("curl_easy_cleanup", curl.easyCleanup, error) &&
                          library->find("curl_easy_setopt", curl.easySetopt, error) &&
                          library->find("curl_easy_perform", curl.easyPerform, error) &&
                          library->find("curl_easy_getinfo", curl.easyGetinfo, error) &&
                          library->find("curl_easy_strerror", curl.easyStrerror, error);
    if (!complete) {
        return std::nullopt;
    }
    // Counted by libcurl, and never undone: the library stays for the rest of the process. Clients
    // on several threads may open it at once.
    static std::mutex initialising;
    const std::lock_guard lock(initialising);
    // easyStrerror was found above, so it can already put this failure into words.
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = std::string("libcurl cannot start: ") + curl.easyStrerror(code);
        return std::nullopt;
    }
    return curl;
}

} // namespace platform
