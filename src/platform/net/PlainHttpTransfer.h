#pragma once

#include "platform/net/HttpAddress.h"
#include "platform/net/HttpResponseParser.h"
#include "platform/net/TransferResult.h"
#include "platform/posix/TcpConnection.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// One GET or form POST to an http address over a plain TCP connection, with "Connection: close", following
// redirects (relative ones too) up to a count. A 2xx answer's body is the result; any other status, a
// fault of the connection or of the answer fails it. A redirect to an https address ends it handed over:
// the caller carries on from there with what is left of the count.
class PlainHttpTransfer {
public:
    struct Limits {
        std::size_t maxBodyBytes;
        int maxRedirects;
    };
    struct Request {
        HttpAddress address;
        std::optional<std::string> form; // a POST's
    };
    struct Result {
        TransferResult result;
        // Handed over: the address to carry on at, the form when it is still a POST, the redirects taken.
        std::optional<std::string> handedOverTo;
        std::optional<std::string> form;
        int redirects = 0;
    };

    PlainHttpTransfer(Limits limits, TcpConnection::Deadline deadline)
        : limits_(limits), deadline_(deadline) {}

    Result run(Request request) const;

private:
    // The answer to one request on a connection of its own: read to its end when 2xx, otherwise to the end
    // of its head. Failed, with the reason in error, on a fault.
    std::optional<HttpResponseParser> exchange(const Request& request, std::string& error) const;
    std::string requestBytes(const Request& request) const;
    std::string timedOut(std::size_t bytesReceived) const;
    long long elapsedMs() const;

    const Limits limits_;
    const TcpConnection::Deadline deadline_;
    const TcpConnection::Clock::time_point started_ = TcpConnection::Clock::now();
};

} // namespace platform
