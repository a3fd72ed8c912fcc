#include "HeldHttpClient.h"

#include <utility>

void HeldHttpClient::get(const std::string& url, Handlers handlers) {
    requests.push_back(Request{url, std::move(handlers)});
}
