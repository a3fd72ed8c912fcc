#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

namespace platform {

namespace {

constexpr long maxRedirects = 5;

void initCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

struct Transfer {
    std::string body;
    std::size_t maxBodyBytes;
    const std::atomic<bool>& stopping;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0; // anything but bytes aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// There is no time-out: this is what lets the destructor cut short a transfer that may never end.
int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(userData)->stopping ? 1 : 0;
}

void configure(CURL* curl, const std::string& url, Transfer& transfer, char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // Name look-ups must not rely on signals: this runs off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return true;
    default:
        return false;
    }
}

std::string failure(const std::string& method, const std::string& url, const std::string& reason) {
    return method + " " + url + ": " + reason;
}

std::string reasonFor(CURLcode code, const char* detail) {
    return detail[0] != '\0' ? detail : curl_easy_strerror(code);
}

} // namespace

CurlHttpClient::CurlHttpClient(engine::MainQueue& queue, std::size_t maxBodyBytes)
    : queue_(queue), maxBodyBytes_(maxBodyBytes) {
    initCurlOnce();
    worker_ = std::thread(&CurlHttpClient::run, this);
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void CurlHttpClient::get(const std::string& url, Handlers handlers) {
    enqueue({url, std::move(handlers), std::nullopt});
}

void CurlHttpClient::post(const std::string& url, const std::string& form, Handlers handlers) {
    enqueue({url, std::move(handlers), form});
}

void CurlHttpClient::enqueue(Request request) {
    ++*pending_;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void CurlHttpClient::run() {
    Request request;
    while (nextRequest(request)) {
        Result result = fetch(request);
        deliver(std::move(request), std::move(result));
    }
}

bool CurlHttpClient::nextRequest(Request& request) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
    if (stopping_) {
        return false;
    }
    request = std::move(requests_.front());
    requests_.pop_front();
    return true;
}

CurlHttpClient::Result CurlHttpClient::fetch(const Request& request) const {
    const std::string& url = request.url;
    const std::string method = request.form ? "POST" : "GET";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        return {Outcome::IoError, failure(method, url, "cannot start a transfer")};
    }
    Transfer transfer{{}, maxBodyBytes_, stopping_};
    char errorBuffer[CURL_ERROR_SIZE] = "";
    configure(curl.get(), url, transfer, errorBuffer);
    if (request.form) {
        // Copied by libcurl; the default content type is the form's.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.form->size()));
        curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    }
    const CURLcode code = curl_easy_perform(curl.get());
    if (transfer.tooLarge) {
        return {Outcome::IoError,
                failure(method, url, "body larger than " + std::to_string(maxBodyBytes_) + " bytes")};
    }
    if (code != CURLE_OK) {
        return {isSecurityFailure(code) ? Outcome::SecurityError : Outcome::IoError,
                failure(method, url, reasonFor(code, errorBuffer))};
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        return {Outcome::IoError, failure(method, url, "HTTP status " + std::to_string(status))};
    }
    return {Outcome::Complete, std::move(transfer.body)};
}

void CurlHttpClient::deliver(Request request, Result result) {
    if (stopping_) {
        return;
    }
    queue_.post([pending = pending_, handlers = std::move(request.handlers), result = std::move(result)] {
        --*pending;
        const auto& handler = handlerFor(handlers, result.outcome);
        if (handler) {
            handler(result.text);
        }
    });
}

const std::function<void(const std::string&)>& CurlHttpClient::handlerFor(const Handlers& handlers,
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
