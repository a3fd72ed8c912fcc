#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// A shared library opened at run time by its file name, for a library that no frame needs and that
// would cost the start its loading if linked. It stays loaded for the rest of the process, as a linked
// one would.
class SharedLibrary {
public:
    // Empty, with the reason in error, when it cannot be opened.
    static std::optional<SharedLibrary> open(const std::string& soname, std::string& error);

    // False, with the reason in error, when the library lacks the function.
    template <typename Function> bool find(const char* name, Function& function, std::string& error) const {
        function = reinterpret_cast<Function>(symbol(name));
        if (function == nullptr) {
            error = std::string(name) + " is missing from " + soname_;
        }
        return function != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}
    void* symbol(const char* name) const;

    void* handle_;
    std::string soname_;
};

} // namespace platform
