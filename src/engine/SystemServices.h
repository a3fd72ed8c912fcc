#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the process holds in memory, in bytes, as the system counts it: what its allocator has handed
// out, its private pages, and what the allocator holds unused.
struct MemoryUse {
    double inUse = 0;
    double privateBytes = 0;
    double free = 0;
};

// What the app asks of the operating system around it.
class SystemServices {
public:
    using DialogAnswer = std::function<void(int buttonIndex)>;

    virtual ~SystemServices() = default;
    // Hands a link to the system (browser or the app for its scheme); never through a shell.
    virtual void openUrl(const std::string& url, const std::string& window) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    // Ends the app at once: nothing queued, timed or ticked runs after it.
    virtual void exit() = 0;
    // A native alert; the answer arrives later, between ticks.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, DialogAnswer answer) = 0;
    virtual bool alertSupported() const = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // A short notice that goes by itself and takes no input.
    virtual void showToast(const std::string& text) = 0;
    virtual MemoryUse memoryUse() const = 0;
};

} // namespace engine
