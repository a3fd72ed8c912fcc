#pragma once

#include "engine/ActivityLog.h"
#include "engine/HttpClient.h"

namespace platform {

// Reports each request, then hands it to the real client.
class RecordingHttpClient : public engine::HttpClient {
public:
    RecordingHttpClient(engine::HttpClient& inner, engine::ActivityLog& activity);

    void get(const std::string& url, Handlers handlers) override;
    // Reported without its form, which may hold anything the app collected.
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override;

private:
    engine::HttpClient& inner_;
    engine::ActivityLog& activity_;
};

} // namespace platform
