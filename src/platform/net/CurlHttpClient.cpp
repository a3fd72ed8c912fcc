/*
 * Runs queued GET and form POST requests one after another on a worker thread and posts their
 * outcomes to the main queue. get and post append to requests_ under mutex_; the worker takes the
 * front request, fetches it through libcurl and passes the result to deliver, whose posted work
 * picks the handler. The libcurl callbacks share a Transfer with fetch, which reads it afterwards
 * to learn why a transfer ended. Setting stopping_ ends the worker's wait, aborts a running
 * transfer and suppresses its outcome.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/net/CurlLibrary.h"

namespace platform {

namespace {

constexpr long maxRedirects = 5;

// What the callbacks work on during one transfer. It lives on fetch's stack for as long as
// easyPerform runs; stopping is a reference, so the destructor's change is seen in mid-transfer.
struct Transfer {
    std::string body;
    std::size_t maxBodyBytes;
    const std::atomic<bool>& stopping;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    // A server may announce no length, so the bytes are counted as they arrive. The limit itself
    // is allowed: with a limit of 10 and 8 bytes held, 2 more are kept but 3 abort the transfer.
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0; // anything but bytes aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Lets the destructor cut short a transfer without waiting for its time limit.
int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(userData)->stopping ? 1 : 0;
}

void configure(const CurlLibrary& library, CURL* curl, const std::string& url,
               const CurlHttpClient::Limits& limits, Transfer& transfer, char* errorBuffer) {
    // The function is variadic, so nothing converts its arguments: numbers must be passed as
    // exactly the long or curl_off_t the option expects. CURLOPT_NOPROGRESS has to be 0, or
    // libcurl never calls progress.
    const auto set = library.easySetopt;
    set(curl, CURLOPT_URL, url.c_str());
    set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_FOLLOWLOCATION, 1L);
    set(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // Name look-ups must not rely on signals: this runs off the main thread.
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    set(curl, CURLOPT_WRITEFUNCTION, receive);
    set(curl, CURLOPT_WRITEDATA, &transfer);
    set(curl, CURLOPT_NOPROGRESS, 0L);
    set(curl, CURLOPT_XFERINFOFUNCTION, progress);
    set(curl, CURLOPT_XFERINFODATA, &transfer);
}

// Separates TLS and certificate failures from the others, since fetch reports them under an
// outcome of their own.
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

// The error buffer can stay empty after a failure; the general text for the code then serves
// instead.
std::string reasonFor(const CurlLibrary& library, CURLcode code, const char* detail) {
    return detail[0] != '\0' ? detail : library.easyStrerror(code);
}

} // namespace

CurlHttpClient::Limits CurlHttpClient::limitsWithTimeout(std::optional<std::chrono::milliseconds> timeout) {
    Limits limits = DEFAULT_LIMITS;
    limits.timeout = timeout.value_or(limits.timeout);
    return limits;
}

CurlHttpClient::CurlHttpClient(engine::MainQueue& queue, Limits limits, std::string library)
    : queue_(queue), limits_(limits), library_(std::move(library)) {
    // Started in the body, when the members it uses are constructed, because run begins at once.
    worker_ = std::thread(&CurlHttpClient::run, this);
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Locked although the flag is atomic: otherwise the worker could find it unset, miss the
        // notification and then go to sleep, and the join below would never return.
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
    // Counted before the worker can see the request, so the decrement posted with its outcome
    // cannot come first.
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
    // Tested before the list, so requests still waiting at shutdown are dropped, not fetched.
    if (stopping_) {
        return false;
    }
    request = std::move(requests_.front());
    requests_.pop_front();
    return true;
}

const CurlLibrary* CurlHttpClient::curl(std::string& error) {
    // Reached only from the worker, so curl_ needs no lock. A failed opening leaves it empty, and
    // the next request tries again.
    if (!curl_) {
        curl_ = CurlLibrary::open(library_, error);
    }
    return curl_ ? &*curl_ : nullptr;
}

CurlHttpClient::Result CurlHttpClient::fetch(const Request& request) {
    const std::string& url = request.url;
    const std::string method = request.form ? "POST" : "GET";
    std::string unavailable;
    const CurlLibrary* opened = curl(unavailable);
    if (opened == nullptr) {
        return {Outcome::IoError, failure(method, url, "no HTTP library: " + unavailable)};
    }
    const CurlLibrary& library = *opened;
    // Cleans the handle up on whichever return is taken; a null handle is left alone.
    const std::unique_ptr<CURL, void (*)(CURL*)> transferHandle(library.easyInit(), library.easyCleanup);
    CURL* handle = transferHandle.get();
    if (handle == nullptr) {
        return {Outcome::IoError, failure(method, url, "cannot start a transfer")};
    }
    Transfer transfer{{}, limits_.maxBodyBytes, stopping_};
    char errorBuffer[CURL_ERROR_SIZE] = "";
    configure(library, handle, url, limits_, transfer, errorBuffer);
    if (request.form) {
        // Copied by libcurl; the default content type is the form's.
        library.easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(request.form->size()));
        // Comes after the size, because libcurl copies at once and would otherwise measure the
        // text up to its first zero byte.
        library.easySetopt(handle, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    }
    const CURLcode code = library.easyPerform(handle);
    // Tested before the general failure: when receive stops the transfer, libcurl reports just a
    // write error, which would hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return {Outcome::IoError,
                failure(method, url, "body larger than " + std::to_string(limits_.maxBodyBytes) + " bytes")};
    }
    if (code != CURLE_OK) {
        return {isSecurityFailure(code) ? Outcome::SecurityError : Outcome::IoError,
                failure(method, url, reasonFor(library, code, errorBuffer))};
    }
    long status = 0;
    library.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts an answered request as a success even when the answer is a 404, so the status
    // has to be checked here.
    if (status < 200 || status > 299) {
        return {Outcome::IoError, failure(method, url, "HTTP status " + std::to_string(status))};
    }
    return {Outcome::Complete, std::move(transfer.body)};
}

void CurlHttpClient::deliver(Request request, Result result) {
    if (stopping_) {
        return;
    }
    // Captures no pointer to the client: the count is shared and the handlers are moved in. The
    // count drops before the handler runs, so a finished request is no longer pending in its own
    // handler.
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
