/*
 * Handles two calls, a shared text and a toast, and reports anything else as a bad call. Both
 * answer null, so the caller cannot tell success from refusal.
 */
#include "platform/sim/SimShare.h"

#include "engine/DebugOutput.h"

namespace platform {

namespace {
// Asks for at least count leading strings; extra arguments are let through unread.
bool texts(const nlohmann::ordered_json& args, std::size_t count) {
    if (!args.is_array() || args.size() < count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!args[i].is_string()) {
            return false;
        }
    }
    return true;
}

void refuse(const std::string& function) {
    engine::DebugOutput::write("Error Log:\tshare extension: bad call " + function + " ");
}
} // namespace

nlohmann::json SimShare::call(const std::string& function, const nlohmann::ordered_json& args) {
    if (closed_) {
        return nullptr;
    }
    // A known function with unfit arguments falls through to refuse(), just like an unknown one.
    if (function == "shareText" && texts(args, 3)) {
        shareText(args);
    } else if (function == "toast" && texts(args, 1)) {
        system_.showToast(args[0].get<std::string>());
    } else {
        refuse(function);
    }
    return nullptr;
}

void SimShare::shareText(const nlohmann::ordered_json& args) {
    // The arguments are subject, text and title in that order; the text alone reaches the
    // clipboard.
    const std::string& text = args[1].get_ref<const std::string&>();
    activity_.record("share",
                     {nlohmann::ordered_json{{"subject", args[0]}, {"text", text}, {"title", args[2]}}});
    system_.copyToClipboard(text);
    system_.showToast(COPIED);
}

} // namespace platform
