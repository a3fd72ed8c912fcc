/*
 * Fetches queued requests one at a time on a worker thread and chooses the means by address: plain
 * http without a proxy goes through PlainHttpTransfer, other accepted addresses through libcurl,
 * which is opened when first needed. A plain transfer may hand its request over, and libcurl then
 * goes on with the same deadline and the redirects that are left. Outcomes are posted to the main
 * queue, where the matching handler is called. mutex_ guards requests_, while stopping_ is also
 * given to the transfers.
 */
#include "platform/net/DesktopHttpClient.h"

#include "platform/net/CurlTransfer.h"
#include "platform/net/PlainHttpTransfer.h"

#include <cstdlib>

namespace platform {

namespace {

// Holds for the whole request, however it is divided between the plain transfer and libcurl.
constexpr int maxRedirects = 5;

// The variables libcurl takes a proxy for plain http from (it reads HTTP_PROXY too, as a client may).
bool proxyConfigured() {
    // A variable set to nothing counts as unset. https_proxy is not looked for, since https goes
    // to libcurl anyway.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

std::string failure(const std::string& method, const std::string& url, const std::string& reason) {
    return method + " " + url + ": " + reason;
}

} // namespace

DesktopHttpClient::Limits
DesktopHttpClient::limitsWithTimeout(std::optional<std::chrono::milliseconds> timeout) {
    Limits limits = DEFAULT_LIMITS;
    // Without a value the default timeout stays.
    limits.timeout = timeout.value_or(limits.timeout);
    return limits;
}

DesktopHttpClient::DesktopHttpClient(engine::MainQueue& queue, Limits limits, std::string library)
    : queue_(queue), limits_(limits), library_(std::move(library)) {
    // The thread starts last because run uses the mutex, the list and the flag straight away.
    worker_ = std::thread(&DesktopHttpClient::run, this);
}

DesktopHttpClient::~DesktopHttpClient() {
    {
        // The lock keeps the change from falling between the worker's test of the flag and its
        // sleep, where the notification would be lost and the join would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DesktopHttpClient::get(const std::string& url, Handlers handlers) {
    enqueue({url, std::move(handlers), std::nullopt});
}

void DesktopHttpClient::post(const std::string& url, const std::string& form, Handlers handlers) {
    enqueue({url, std::move(handlers), form});
}

void DesktopHttpClient::enqueue(Request request) {
    // Raised before the request is visible to the worker, so the count cannot drop below zero.
    ++*pending_;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void DesktopHttpClient::run() {
    Request request;
    while (nextRequest(request)) {
        Result result = fetch(request);
        deliver(std::move(request), std::move(result));
    }
}

bool DesktopHttpClient::nextRequest(Request& request) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
    // Shutdown wins over waiting requests, which are dropped.
    if (stopping_) {
        return false;
    }
    request = std::move(requests_.front());
    requests_.pop_front();
    return true;
}

const CurlLibrary* DesktopHttpClient::curl(std::string& error) {
    // Only the worker gets here, so no lock is needed. After a failed opening the next request
    // that needs libcurl tries again.
    if (!curl_) {
        curl_ = CurlLibrary::open(library_, error);
    }
    return curl_ ? &*curl_ : nullptr;
}

DesktopHttpClient::Result DesktopHttpClient::fetch(const Request& request) {
    const std::string& url = request.url;
    const std::string method = request.form ? "POST" : "GET";
    // A point in time, not a duration, so both parts of a handed-over request draw on one
    // allowance. Time spent waiting in the list is not counted.
    const auto deadline = std::chrono::steady_clock::now() + limits_.timeout;
    const std::string scheme = HttpAddress::schemeOf(url);
    if (scheme != "http" && scheme != "https") {
        return {Outcome::IoError, failure(method, url, "not an http or https address")};
    }
    // An http address that cannot be parsed also leaves this empty and goes to libcurl.
    std::optional<HttpAddress> plain =
        scheme == "http" && !proxyConfigured() ? HttpAddress::parse(url) : std::nullopt;
    Result result = plain ? fetchPlain(std::move(*plain), request.form, deadline)
                          : fetchWithCurl(url, request.form, 0, deadline);
    // Both ways return bare reasons, so the method and the original address are added once, here.
    if (result.outcome != Outcome::Complete) {
        result.text = failure(method, url, result.text);
    }
    return result;
}

DesktopHttpClient::Result DesktopHttpClient::fetchPlain(HttpAddress address,
                                                        const std::optional<std::string>& form,
                                                        std::chrono::steady_clock::time_point deadline) {
    const PlainHttpTransfer transfer({limits_.maxBodyBytes, maxRedirects}, {deadline, stopping_});
    PlainHttpTransfer::Result result = transfer.run({std::move(address), form});
    // The form comes from the result, not from the request, and the redirects already followed go
    // along so that they count against the limit.
    return result.handedOverTo ? fetchWithCurl(*result.handedOverTo, result.form, result.redirects, deadline)
                               : std::move(result.result);
}

DesktopHttpClient::Result DesktopHttpClient::fetchWithCurl(const std::string& url,
                                                           const std::optional<std::string>& form,
                                                           long redirectsTaken,
                                                           std::chrono::steady_clock::time_point deadline) {
    std::string unavailable;
    const CurlLibrary* library = curl(unavailable);
    if (library == nullptr) {
        return {Outcome::IoError, "no HTTP library: " + unavailable};
    }
    // Rounded up and then kept at 1 ms or more, because 0 would lift libcurl's time limit. With
    // 0.4 ms left this gives 1, and a deadline missed by 20 ms also ends up as 1.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // After 2 redirects libcurl may follow 5 - 2 = 3 more.
    const CurlTransfer transfer(*library,
                                {limits_.maxBodyBytes, std::max(left, std::chrono::milliseconds(1)),
                                 maxRedirects - redirectsTaken, redirectsTaken},
                                stopping_);
    return transfer.run(url, form);
}

void DesktopHttpClient::deliver(Request request, Result result) {
    if (stopping_) {
        return;
    }
    // Holds the shared count and the handlers but not the client, so it may run after the client
    // is destroyed.
    queue_.post([pending = pending_, handlers = std::move(request.handlers), result = std::move(result)] {
        --*pending;
        const auto& handler = handlerFor(handlers, result.outcome);
        if (handler) {
            handler(result.text);
        }
    });
}

const std::function<void(const std::string&)>& DesktopHttpClient::handlerFor(const Handlers& handlers,
                                                                             Outcome outcome) {
    switch (outcome) {
    case Outcome::Complete:
        return handlers.onComplete;
    case Outcome::SecurityError:
        return handlers.onSecurityError;
    default:
        return handlers.onIoError;
    }
}

} // namespace platform
