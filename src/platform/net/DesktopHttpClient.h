#pragma once

#include "engine/HttpClient.h"
#include "engine/MainQueue.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpAddress.h"
#include "platform/net/TransferResult.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// HTTP(S) GET and form POST on one worker thread, one request at a time, with no retry. Plain http goes
// over the client's own sockets; https, and any address while the environment sets a proxy, go through
// libcurl, which the worker opens on the first such request (a redirect to https hands the request over,
// its redirects and time carried on), so a game that only asks plain http never loads it and its TLS
// stack. Without libcurl those requests are I/O errors that say so. Only http and https are asked for.
// Outcomes are posted to the main queue, which must outlive the client. Every request ends within the time
// limit, redirects and all, so a server that is silent, stalls or trickles costs the requests after it no
// more than that; a body over the size cap is cut off as soon as it shows (a Content-Length over the cap
// before any of it is read). Destroying the client aborts the transfer in progress and drops requests whose
// outcome was not posted yet; no thread is left running.
class DesktopHttpClient : public engine::HttpClient {
public:
    struct Limits {
        std::size_t maxBodyBytes;
        std::chrono::milliseconds timeout; // the whole request: connecting, redirects, the body
    };
    static constexpr Limits DEFAULT_LIMITS{4 * 1024 * 1024, std::chrono::seconds(30)};
    // The default limits with another time limit, when one is given.
    static Limits limitsWithTimeout(std::optional<std::chrono::milliseconds> timeout);

    explicit DesktopHttpClient(engine::MainQueue& queue, Limits limits = DEFAULT_LIMITS,
                               std::string library = CurlLibrary::SONAME);
    ~DesktopHttpClient() override;
    DesktopHttpClient(const DesktopHttpClient&) = delete;
    DesktopHttpClient& operator=(const DesktopHttpClient&) = delete;

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return *pending_; }

private:
    struct Request {
        std::string url;
        Handlers handlers;
        std::optional<std::string> form; // a POST's
    };
    using Outcome = TransferResult::Outcome;
    using Result = TransferResult;

    void run();
    bool nextRequest(Request& request);
    void enqueue(Request request);
    // libcurl, opened on the first call; null, with the reason in error, when it cannot be.
    const CurlLibrary* curl(std::string& error);
    Result fetch(const Request& request);
    Result fetchPlain(HttpAddress address, const std::optional<std::string>& form,
                      std::chrono::steady_clock::time_point deadline);
    Result fetchWithCurl(const std::string& url, const std::optional<std::string>& form, long redirectsTaken,
                         std::chrono::steady_clock::time_point deadline);
    static const std::function<void(const std::string&)>& handlerFor(const Handlers& handlers,
                                                                     Outcome outcome);
    void deliver(Request request, Result result);

    engine::MainQueue& queue_;
    const Limits limits_;
    const std::string library_;       // libcurl's file name
    std::optional<CurlLibrary> curl_; // the worker's, once opened
    // Shared with posted work, which may run after the client is gone.
    std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

} // namespace platform
