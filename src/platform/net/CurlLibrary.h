#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace platform {

// libcurl's functions, from the library opened at run time rather than linked: with the TLS, SSH, LDAP
// and Kerberos libraries it pulls in, it takes more loading than the rest of the program, and no frame
// needs it.
class CurlLibrary {
public:
    static constexpr const char* SONAME = "libcurl.so.4";

    // The library of that file name, opened and initialised; empty, with the reason in error, when it
    // cannot be. Safe to call from any thread.
    static std::optional<CurlLibrary> open(const std::string& soname, std::string& error);

    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
};

} // namespace platform
