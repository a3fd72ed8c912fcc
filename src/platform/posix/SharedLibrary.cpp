/*
 * Opens with dlopen, binding functions at once so that an unresolved one fails here, not at its
 * first call; symbol searches that handle.
 */
#include "platform/posix/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

std::optional<SharedLibrary> SharedLibrary::open(const std::string& soname, std::string& error) {
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = dlerror();
        return std::nullopt;
    }
    return SharedLibrary(handle, soname);
}

void* SharedLibrary::symbol(const char* name) const {
    return dlsym(handle_, name);
}

} // namespace platform
