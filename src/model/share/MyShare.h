#pragma once

#include <memory>
#include <string>

namespace engine {
class ExtensionContext;
}

// The facade over the native sharing and toast extension, opened on first use and closed by dispose.
// On a device without it a share is logged and goes nowhere.
class MyShare {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.share";

    static MyShare& getInstance();

    void dispose();
    // Passed on unchanged: the subject, the text and the title of the system's share sheet.
    void shareText(const std::string& subject, const std::string& text, const std::string& title);

private:
    MyShare() = default;
    engine::ExtensionContext* extension();

    std::shared_ptr<engine::ExtensionContext> context_;
    bool opened_ = false;
};
