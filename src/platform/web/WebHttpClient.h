#pragma once

#include "engine/HttpClient.h"
#include "engine/MainQueue.h"

#include <emscripten/fetch.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>

namespace platform {

// HTTP(S) GET and form POST through emscripten's fetch, which the browser runs beside the page. Outcomes
// are posted to the main queue. A request with no answer within the time limit is an I/O error, so a
// silent or trickling server costs no more than that. A body larger than the cap is cut off as soon
// as it shows and is an I/O error; an address that is not HTTP(S), or plain HTTP from a page served over
// HTTPS, is refused before anything is sent (the latter as a security error, as the browser would).
class WebHttpClient : public engine::HttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT = std::chrono::seconds(30);
    explicit WebHttpClient(engine::MainQueue& queue, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT,
                           std::size_t maxBodyBytes = 4 * 1024 * 1024);
    // Abandons the transfers in flight; their outcomes are not delivered.
    ~WebHttpClient() override;
    WebHttpClient(const WebHttpClient&) = delete;
    WebHttpClient& operator=(const WebHttpClient&) = delete;

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return *pending_; }

private:
    struct Request {
        WebHttpClient* client;
        std::string url;
        Handlers handlers;
        std::optional<std::string> cutOff; // why the transfer was stopped early
        std::optional<std::string> form;   // a POST's, kept while it is sent
        double sentAt = 0;                 // emscripten_get_now() when it went out
        const char* method() const { return form ? "POST" : "GET"; }
    };
    enum class Outcome { Complete, IoError, SecurityError };

    void send(std::unique_ptr<Request> request);
    static void onSuccess(emscripten_fetch_t* fetch);
    static void onError(emscripten_fetch_t* fetch);
    static void onProgress(emscripten_fetch_t* fetch);
    // Ends the transfer, freeing what the fetch holds, and takes its request out of the flight.
    std::unique_ptr<Request> finish(emscripten_fetch_t* fetch);
    void deliver(std::unique_ptr<Request> request, Outcome outcome, std::string text);

    engine::MainQueue& queue_;
    const std::chrono::milliseconds timeout_;
    const std::size_t maxBodyBytes_;
    // Shared with posted work, which may run after the client is gone.
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    bool closing_ = false;
    std::map<emscripten_fetch_t*, std::unique_ptr<Request>> inFlight_;
};

} // namespace platform
