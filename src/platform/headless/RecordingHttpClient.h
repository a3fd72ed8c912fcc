#pragma once

#include "engine/ActivityLog.h"
#include "engine/HttpClient.h"

namespace platform {

// Reports each request, then hands it to the real client.
class RecordingHttpClient : public engine::HttpClient {
public:
    RecordingHttpClient(engine::HttpClient& inner, engine::ActivityLog& activity) : inner_(inner), activity_(activity) {}

    void get(const std::string& url, Handlers handlers) override {
        activity_.record("http", {"GET", url});
        inner_.get(url, std::move(handlers));
    }
    int pending() const override { return inner_.pending(); }

private:
    engine::HttpClient& inner_;
    engine::ActivityLog& activity_;
};

} // namespace platform
