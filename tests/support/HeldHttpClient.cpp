/*
 * Queues requests in order of arrival with their handlers; a form is present for a POST only.
 */
#include "HeldHttpClient.h"

#include <utility>

void HeldHttpClient::get(const std::string& url, Handlers handlers) {
    requests.push_back(Request{url, std::move(handlers), std::nullopt});
}

void HeldHttpClient::post(const std::string& url, const std::string& form, Handlers handlers) {
    requests.push_back(Request{url, std::move(handlers), form});
}
