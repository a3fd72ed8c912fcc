#pragma once

#include <functional>
#include <string>

namespace engine {

// HTTP GET of a text body. Exactly one of the three outcomes is delivered later, between ticks,
// on the main thread; never from inside get().
class HttpClient {
public:
    struct Handlers {
        std::function<void(const std::string& body)> onComplete;
        std::function<void(const std::string& message)> onIoError;
        std::function<void(const std::string& message)> onSecurityError;
    };

    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, Handlers handlers) = 0;
    // Requests whose outcome has not been delivered yet.
    virtual int pending() const = 0;
};

} // namespace engine
