#pragma once

#include "engine/HttpClient.h"

#include <deque>
#include <optional>
#include <string>

// Keeps every request unanswered until the test answers it through the kept handlers. A request stays
// where it is while later ones arrive, so a handler may start another request as it runs.
class HeldHttpClient : public engine::HttpClient {
public:
    struct Request {
        std::string url;
        Handlers handlers;
        std::optional<std::string> form; // a POST's
    };

    void get(const std::string& url, Handlers handlers) override;
    void post(const std::string& url, const std::string& form, Handlers handlers) override;
    int pending() const override { return static_cast<int>(requests.size()); }

    std::deque<Request> requests;
};
