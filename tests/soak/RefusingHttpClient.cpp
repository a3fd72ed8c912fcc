/*
 * Holds requests' handlers until refuseAll queues their failures, counting them as pending
 * throughout.
 */
#include "soak/RefusingHttpClient.h"

void RefusingHttpClient::get(const std::string&, Handlers handlers) {
    held_.push_back(std::move(handlers));
}

void RefusingHttpClient::post(const std::string&, const std::string&, Handlers handlers) {
    held_.push_back(std::move(handlers));
}

void RefusingHttpClient::refuseAll() {
    for (Handlers& handlers : held_) {
        ++posted_;
        queue_.post([this, onIoError = std::move(handlers.onIoError)] {
            // Lowered first, so a handler that asks pending() does not count its own request.
            --posted_;
            onIoError("Couldn't connect to server");
        });
    }
    held_.clear();
}
