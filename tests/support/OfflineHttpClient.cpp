/*
 * Fails a request by posting a task to the main queue; the task lowers the pending count first, so
 * the handler finds its own request finished.
 */
#include "OfflineHttpClient.h"

#include <utility>

void OfflineHttpClient::get(const std::string&, Handlers handlers) {
    fail(std::move(handlers));
}

void OfflineHttpClient::post(const std::string&, const std::string&, Handlers handlers) {
    fail(std::move(handlers));
}

void OfflineHttpClient::fail(Handlers handlers) {
    ++pending_;
    queue_.post([this, handlers = std::move(handlers)] {
        --pending_;
        handlers.onIoError("Couldn't connect to server");
    });
}
