/*
 * Notes the id asked for and gives no context.
 */
#include "NoExtensionHost.h"

std::shared_ptr<engine::ExtensionContext> NoExtensionHost::open(const std::string& id) {
    asked.push_back(id);
    return nullptr;
}
