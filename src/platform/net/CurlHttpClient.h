#pragma once

#include "engine/HttpClient.h"
#include "engine/MainQueue.h"
#include "platform/net/CurlLibrary.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// HTTP(S) GET and form POST over libcurl on one worker thread, one request at a time, with no retry and no
// time-out of its own (only libcurl's built-in limit on making the connection). Outcomes are posted to the
// main queue, which must outlive the client. A server that never answers gets no outcome, and the requests
// after it wait. Destroying the client aborts the transfer in progress and drops requests whose outcome
// was not posted yet; no thread is left running. libcurl is opened by the worker on the first request;
// without it every request is an I/O error that says so.
class CurlHttpClient : public engine::HttpClient {
public:
    explicit CurlHttpClient(engine::MainQueue& queue, std::size_t maxBodyBytes = 4 * 1024 * 1024,
                            std::string library = CurlLibrary::SONAME);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return *pending_; }

private:
    struct Request {
        std::string url;
        Handlers handlers;
        std::optional<std::string> form; // a POST's
    };
    enum class Outcome { Complete, IoError, SecurityError };
    struct Result {
        Outcome outcome;
        std::string text;
    };

    void run();
    bool nextRequest(Request& request);
    void enqueue(Request request);
    // libcurl, opened on the first call; null, with the reason in error, when it cannot be.
    const CurlLibrary* curl(std::string& error);
    Result fetch(const Request& request);
    static const std::function<void(const std::string&)>& handlerFor(const Handlers& handlers,
                                                                     Outcome outcome);
    void deliver(Request request, Result result);

    engine::MainQueue& queue_;
    const std::size_t maxBodyBytes_;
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
