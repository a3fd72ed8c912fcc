#pragma once

#include "engine/HttpClient.h"
#include "engine/MainQueue.h"

// A device without a network: every request fails, between ticks, as a refused connection does.
class OfflineHttpClient : public engine::HttpClient {
public:
    explicit OfflineHttpClient(engine::MainQueue& queue) : queue_(queue) {}

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return pending_; }

private:
    void fail(Handlers handlers);

    engine::MainQueue& queue_;
    int pending_ = 0;
};
