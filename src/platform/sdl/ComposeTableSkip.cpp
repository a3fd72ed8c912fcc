/*
 * Points XCOMPOSEFILE at an empty file on construction and puts the old setting back on restore or
 * destruction, whichever comes first.
 */
#include "platform/sdl/ComposeTableSkip.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* VARIABLE = "XCOMPOSEFILE";

std::optional<std::string> valueOf(const char* name) {
    const char* value = std::getenv(name);
    // Copied, since a later setenv may invalidate getenv's pointer; nullopt records that the
    // variable was unset.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

ComposeTableSkip::ComposeTableSkip() : saved_(valueOf(VARIABLE)) {
    setenv(VARIABLE, "/dev/null", 1);
}

ComposeTableSkip::~ComposeTableSkip() {
    restore();
}

void ComposeTableSkip::restore() {
    if (!inForce_) {
        return;
    }
    inForce_ = false;
    if (saved_) {
        setenv(VARIABLE, saved_->c_str(), 1);
    } else {
        unsetenv(VARIABLE);
    }
}

} // namespace platform
