/*
 * Wraps another HTTP client: a request is logged with its method and address before the inner
 * client gets it, so it appears in the log whatever its outcome. The handlers pass through
 * untouched.
 */
#include "platform/headless/RecordingHttpClient.h"

namespace platform {

RecordingHttpClient::RecordingHttpClient(engine::HttpClient& inner, engine::ActivityLog& activity)
    : inner_(inner), activity_(activity) {}

void RecordingHttpClient::get(const std::string& url, Handlers handlers) {
    activity_.record("http", {"GET", url});
    inner_.get(url, std::move(handlers));
}

void RecordingHttpClient::post(const std::string& url, const std::string& form, Handlers handlers) {
    activity_.record("http", {"POST", url});
    inner_.post(url, form, std::move(handlers));
}

int RecordingHttpClient::pending() const {
    return inner_.pending();
}

} // namespace platform
