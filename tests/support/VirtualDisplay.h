#pragma once

#include "support/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// An X server of the test's own (Xvfb) on a display number the server picks as free.
class VirtualDisplay {
public:
    // Whether Xvfb and ImageMagick's import, for screenshots, can be found.
    static bool toolsInstalled();
    // Whether xdotool, for clicks, can be found.
    static bool clickToolInstalled();

    // Throws std::runtime_error when the server does not come up.
    VirtualDisplay(int width, int height, const std::filesystem::path& folder);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    // The whole screen, or one window of it, as a PNG file; false when it cannot be taken.
    bool screenshot(const std::filesystem::path& png,
                    std::optional<unsigned long> window = std::nullopt) const;
    // A left click at a screen point; false when it cannot be sent.
    bool click(int x, int y) const;

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};
