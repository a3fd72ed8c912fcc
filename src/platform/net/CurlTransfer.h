#pragma once

#include "platform/net/CurlLibrary.h"
#include "platform/net/TransferResult.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// One GET or form POST through libcurl, for what the plain client does not do: https, and any address
// while a proxy is set in the environment (libcurl reads it from there). Redirects are followed, http and
// https only; a certificate the system's store does not trust is a security error.
class CurlTransfer {
public:
    struct Limits {
        std::size_t maxBodyBytes;
        std::chrono::milliseconds timeout; // what is left of the request's time
        long maxRedirects;                 // what is left of the request's count
        long redirectsTaken;               // before this transfer
    };

    CurlTransfer(const CurlLibrary& library, Limits limits, const std::atomic<bool>& stopping)
        : library_(library), limits_(limits), stopping_(stopping) {}

    TransferResult run(const std::string& url, const std::optional<std::string>& form) const;

private:
    const CurlLibrary& library_;
    const Limits limits_;
    const std::atomic<bool>& stopping_;
};

} // namespace platform
