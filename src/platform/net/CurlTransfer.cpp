/*
 * Carries out one request through libcurl on the calling thread and turns its end into an outcome
 * with a text. run sets up a handle and blocks in easyPerform while receive collects the body and
 * progress watches the stop flag; then it tests for failures, the specific ones before the
 * general. The limits are what remains for the request, so this can continue one begun by another
 * transfer. Failure texts name neither method nor address; DesktopHttpClient puts those in front.
 */
#include "platform/net/CurlTransfer.h"

#include <memory>

namespace platform {

namespace {

// Shared by run and the callbacks for one transfer. stopping refers to the owner's flag, so a
// shutdown is noticed while bytes are still coming in.
struct Received {
    std::string body;
    std::size_t maxBodyBytes;
    const std::atomic<bool>& stopping;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& received = *static_cast<Received*>(userData);
    const std::size_t bytes = size * count;
    // The body may fill the limit exactly: with 100 bytes allowed and 90 held, 10 more are kept
    // and 11 abort.
    if (received.body.size() + bytes > received.maxBodyBytes) {
        received.tooLarge = true;
        return 0; // anything but bytes aborts the transfer
    }
    received.body.append(data, bytes);
    return bytes;
}

// Lets the client's destructor cut short a transfer without waiting for its time limit.
int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Received*>(userData)->stopping ? 1 : 0;
}

void configure(const CurlLibrary& library, CURL* curl, const std::string& url,
               const CurlTransfer::Limits& limits, Received& received, char* errorBuffer) {
    // libcurl takes a timeout of 0 as no time limit and -1 redirects as unlimited, so the caller
    // must pass at least 1 ms and a redirect count that is not negative. A count of 0 refuses the
    // first redirect.
    const auto set = library.easySetopt;
    set(curl, CURLOPT_URL, url.c_str());
    set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_FOLLOWLOCATION, 1L);
    set(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    // Name look-ups must not rely on signals: this runs off the main thread.
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    set(curl, CURLOPT_WRITEFUNCTION, receive);
    set(curl, CURLOPT_WRITEDATA, &received);
    set(curl, CURLOPT_NOPROGRESS, 0L);
    set(curl, CURLOPT_XFERINFOFUNCTION, progress);
    set(curl, CURLOPT_XFERINFODATA, &received);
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

} // namespace

TransferResult CurlTransfer::run(const std::string& url, const std::optional<std::string>& form) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> transferHandle(library_.easyInit(), library_.easyCleanup);
    CURL* handle = transferHandle.get();
    if (handle == nullptr) {
        return {TransferResult::Outcome::IoError, "cannot start a transfer"};
    }
    Received received{{}, limits_.maxBodyBytes, stopping_};
    char errorBuffer[CURL_ERROR_SIZE] = "";
    configure(library_, handle, url, limits_, received, errorBuffer);
    if (form) {
        // Copied by libcurl; the default content type is the form's.
        library_.easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
        // The size must be set before this call, or libcurl would copy only up to the first zero
        // byte.
        library_.easySetopt(handle, CURLOPT_COPYPOSTFIELDS, form->c_str());
    }
    const CURLcode code = library_.easyPerform(handle);
    // A stop by receive reaches here as a plain write error, so the flag is tested ahead of the
    // code.
    if (received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return {TransferResult::Outcome::IoError,
                "body larger than " + std::to_string(limits_.maxBodyBytes) + " bytes"};
    }
    // The text counts redirects over the whole request: with 2 taken earlier and 3 allowed here,
    // it says 5.
    if (code == CURLE_TOO_MANY_REDIRECTS) {
        return {TransferResult::Outcome::IoError,
                "Maximum (" + std::to_string(limits_.redirectsTaken + limits_.maxRedirects) +
                    ") redirects followed"};
    }
    if (code != CURLE_OK) {
        return {isSecurityFailure(code) ? TransferResult::Outcome::SecurityError
                                        : TransferResult::Outcome::IoError,
                errorBuffer[0] != '\0' ? errorBuffer : library_.easyStrerror(code)};
    }
    long status = 0;
    library_.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // An error page is a successful transfer to libcurl; here anything outside 200 to 299 fails
    // and its body is dropped.
    if (status < 200 || status > 299) {
        return {TransferResult::Outcome::IoError, "HTTP status " + std::to_string(status)};
    }
    return {TransferResult::Outcome::Complete, std::move(received.body)};
}

} // namespace platform
