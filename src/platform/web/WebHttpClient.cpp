/*
 * Makes HTTP requests through emscripten's fetch and hands each result to the caller's handlers by
 * way of the main queue. send() checks the address, starts the fetch and stores the request in
 * inFlight_, which owns it while the browser works. The success, error and progress callbacks find
 * it again through userData. They end it with finish(), which takes it out of the map and closes
 * the fetch, and pass it to deliver().
 */
#include "platform/web/WebHttpClient.h"

#include "platform/web/UrlPolicy.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>

// emscripten_fetch_close() alone leaves the browser's request running, and its late events would
// write into the freed fetch; the request is aborted first, which fires no handler of emscripten's.
// clang-format off
EM_JS(void, page_fetch_abort, (unsigned int id), {
    var request = typeof Fetch !== 'undefined' ? Fetch.xhrs[id - 1] : null;
    if (request) {
        request.abort();
    }
});
EM_JS(int, page_is_secure, (), { return window.location.protocol === 'https:' ? 1 : 0; });
// clang-format on

namespace platform {

namespace {

std::string failure(const char* method, const std::string& url, const std::string& reason) {
    return std::string(method) + " " + url + ": " + reason;
}

// Names and values alternate, and the null marks the end of the list.
const char* const FORM_HEADERS[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};

// A fetch that never reached a server has status 0: the browser does not tell a network failure from
// a request it refused (a cross-origin answer without permission, a blocked address).
std::string reasonFor(const emscripten_fetch_t& fetch) {
    if (fetch.status == 0) {
        return "no answer (the server cannot be reached, or the browser refused the request)";
    }
    return "HTTP status " + std::to_string(fetch.status);
}

} // namespace

WebHttpClient::WebHttpClient(engine::MainQueue& queue, std::chrono::milliseconds timeout,
                             std::size_t maxBodyBytes)
    : queue_(queue), timeout_(timeout), maxBodyBytes_(maxBodyBytes) {}

WebHttpClient::~WebHttpClient() {
    // Set before any abort, so that nothing ending from here on reaches a handler. finish() erases
    // the entry it is given, so the loop takes the first one anew each round until the map is
    // empty.
    closing_ = true;
    while (!inFlight_.empty()) {
        emscripten_fetch_t* fetch = inFlight_.begin()->first;
        page_fetch_abort(fetch->id);
        finish(fetch);
    }
}

void WebHttpClient::get(const std::string& url, Handlers handlers) {
    send(std::make_unique<Request>(Request{this, url, std::move(handlers), std::nullopt, std::nullopt}));
}

void WebHttpClient::post(const std::string& url, const std::string& form, Handlers handlers) {
    send(std::make_unique<Request>(Request{this, url, std::move(handlers), std::nullopt, form}));
}

void WebHttpClient::send(std::unique_ptr<Request> request) {
    // Counts refused requests too, since they also go through deliver(), whose queued task takes
    // the count back.
    ++*pending_;
    const std::string url = request->url;
    if (const auto refusal = UrlPolicy::downloadRefusal(url, page_is_secure() != 0)) {
        // Asking again as if the page were not secure tells the two refusals apart: a plain HTTP
        // address passes this time and is a SecurityError, while an address with another scheme
        // fails again and is an IoError.
        const bool secure = UrlPolicy::downloadRefusal(url, false) == std::nullopt;
        // Read before the call below, which moves request away; the order in which arguments are
        // evaluated is not fixed.
        const char* method = request->method();
        deliver(std::move(request), secure ? Outcome::SecurityError : Outcome::IoError,
                failure(method, url, *refusal));
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, request->method());
    // The fetch reads the body from this memory while it runs, so the form must stay in the
    // request until finish().
    if (request->form) {
        attributes.requestData = request->form->data();
        attributes.requestDataSize = request->form->size();
        attributes.requestHeaders = FORM_HEADERS;
    }
    // Without this flag emscripten would not hand over the body in fetch->data.
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.onsuccess = &WebHttpClient::onSuccess;
    attributes.onerror = &WebHttpClient::onError;
    attributes.onprogress = &WebHttpClient::onProgress;
    // A raw pointer is enough: moving the unique_ptr into inFlight_ does not move the Request
    // itself.
    attributes.userData = request.get();
    attributes.timeoutMSecs = static_cast<std::uint32_t>(timeout_.count());
    request->sentAt = emscripten_get_now();
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
    inFlight_.emplace(fetch, std::move(request));
}

void WebHttpClient::onSuccess(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    WebHttpClient& client = *request->client;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    // Catches an oversized body that no progress event stopped earlier.
    if (bytes > client.maxBodyBytes_) {
        const std::string reason = "body larger than " + std::to_string(client.maxBodyBytes_) + " bytes";
        const std::string text = failure(request->method(), request->url, reason);
        client.deliver(client.finish(fetch), Outcome::IoError, text);
        return;
    }
    // Copied out before finish(), because closing the fetch frees its data.
    std::string body(fetch->data, bytes);
    client.deliver(client.finish(fetch), Outcome::Complete, std::move(body));
}

void WebHttpClient::onError(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    WebHttpClient& client = *request->client;
    // A timeout also shows as status 0, so the elapsed time tells it apart: with a limit of 5000
    // ms, a failure after 5003 ms is a timeout, and one after 200 ms gets the reason from
    // reasonFor().
    const bool timedOut =
        fetch->status == 0 && emscripten_get_now() - request->sentAt >= double(client.timeout_.count());
    // A cut-off reason comes first, since the request was ended on purpose and its status would
    // mislead.
    const std::string reason = request->cutOff.value_or(
        timedOut ? "no answer within " + std::to_string(client.timeout_.count()) + " ms" : reasonFor(*fetch));
    const std::string text = failure(request->method(), request->url, reason);
    client.deliver(client.finish(fetch), Outcome::IoError, text);
}

// The whole body lands in memory only at the end, so a body announced or seen larger than the cap is
// stopped here.
void WebHttpClient::onProgress(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    const std::size_t cap = request->client->maxBodyBytes_;
    // The larger of the announced total and the bytes received so far is compared. With a cap of
    // 1000, an announced 5000 stops at once; with no total given, 1000 bytes pass and 1001 do not.
    const auto seen =
        static_cast<std::size_t>(std::max(fetch->totalBytes, fetch->dataOffset + fetch->numBytes));
    if (seen > cap && !request->cutOff) {
        request->cutOff = "body larger than " + std::to_string(cap) + " bytes";
        page_fetch_abort(fetch->id);
        // The abort triggers no callback, so the failure is reported by hand. This closes the
        // fetch, which must not be touched afterwards.
        onError(fetch);
    }
}

// Expects a fetch that is still in inFlight_, so it may run only once for each. The caller
// receives the request and with it the handlers.
std::unique_ptr<WebHttpClient::Request> WebHttpClient::finish(emscripten_fetch_t* fetch) {
    auto found = inFlight_.find(fetch);
    std::unique_ptr<Request> request = std::move(found->second);
    inFlight_.erase(found);
    // Closing an unfinished fetch calls onerror, which would come back here for an entry already
    // erased.
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
    return request;
}

void WebHttpClient::deliver(std::unique_ptr<Request> request, Outcome outcome, std::string text) {
    if (closing_) {
        return;
    }
    // The task captures the counter and the request but not the client, so it uses no member of a
    // client that may be gone when the queue runs it. The request becomes a shared_ptr because a
    // captured unique_ptr would make the lambda impossible to copy.
    queue_.post([pending = pending_, request = std::shared_ptr<Request>(std::move(request)), outcome,
                 text = std::move(text)] {
        // Lowered before the handler runs, so a handler that looks at the count no longer finds
        // its own request in it.
        --*pending;
        const auto& handlers = request->handlers;
        const auto& handler = outcome == Outcome::Complete        ? handlers.onComplete
                              : outcome == Outcome::SecurityError ? handlers.onSecurityError
                                                                  : handlers.onIoError;
        if (handler) {
            handler(text);
        }
    });
}

} // namespace platform
