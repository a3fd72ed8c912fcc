#pragma once

#include "engine/HttpClient.h"

#include <string>
#include <vector>

// Keeps every request unanswered until the test answers it through the kept handlers.
class HeldHttpClient : public engine::HttpClient {
public:
    struct Request {
        std::string url;
        Handlers handlers;
    };

    void get(const std::string& url, Handlers handlers) override;
    int pending() const override { return static_cast<int>(requests.size()); }

    std::vector<Request> requests;
};
