#include "platform/headless/RecordingHttpClient.h"

namespace platform {

RecordingHttpClient::RecordingHttpClient(engine::HttpClient& inner, engine::ActivityLog& activity)
    : inner_(inner), activity_(activity) {}

void RecordingHttpClient::get(const std::string& url, Handlers handlers) {
    activity_.record("http", {"GET", url});
    inner_.get(url, std::move(handlers));
}

int RecordingHttpClient::pending() const {
    return inner_.pending();
}

} // namespace platform
