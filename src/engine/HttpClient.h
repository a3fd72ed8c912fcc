#pragma once

#include <functional>
#include <string>

namespace engine {

// HTTP GET of a text body, or POST of a form, with no retry. Exactly one of the three outcomes is
// delivered once the transfer ends (a client with a time limit ends it there as an I/O error; without
// one, none comes while a server never answers), later, between ticks, on the main thread; never from
// inside get() or post().
class HttpClient {
public:
    struct Handlers {
        std::function<void(const std::string& body)> onComplete;
        std::function<void(const std::string& message)> onIoError;
        std::function<void(const std::string& message)> onSecurityError;
    };

    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, Handlers handlers) = 0;
    // The form is sent as an application/x-www-form-urlencoded body, already encoded.
    virtual void post(const std::string& url, const std::string& form, Handlers handlers) = 0;
    // Requests whose outcome has not been delivered yet.
    virtual int pending() const = 0;
};

} // namespace engine
