#include "utils/ShareUtil.h"

#include "engine/Platform.h"
#include "utils/Log.h"

namespace {
void report(const char* operation) {
    Log::traced("ShareUtil", operation);
    engine::Platform::current().activity.record("service", {"ShareUtil", operation});
}
} // namespace

void ShareUtil::init() {
    Log::traced("ShareUtil", "init");
}

void ShareUtil::walkthrough() {
    report("walkthrough");
}

void ShareUtil::MOREGAMES() {
    report("MOREGAMES");
}

bool ShareUtil::trySequel() {
    report("trySequel");
    return false;
}
