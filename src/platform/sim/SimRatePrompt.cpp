/*
 * Answers whether the current version has been rated and opens the rating alert. Both go through
 * call(), which records the request before looking at its arguments, so a refused show is recorded
 * too.
 */
#include "platform/sim/SimRatePrompt.h"

#include "engine/DebugOutput.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t SHOW_TEXTS = 5;

// The count is tested with the type of each argument, so show() can index 0 to 4 freely.
bool showTexts(const nlohmann::ordered_json& args) {
    return args.is_array() && args.size() == SHOW_TEXTS &&
           std::all_of(args.begin(), args.end(),
                       [](const nlohmann::ordered_json& arg) { return arg.is_string(); });
}
} // namespace

nlohmann::json SimRatePrompt::call(const std::string& function, const nlohmann::ordered_json& args) {
    if (closed_) {
        return nullptr;
    }
    activity_.record("rate", {function, args});
    if (function == "hasRatedCurrentVersion") {
        return *rated_;
    }
    if (function == "show") {
        show(args);
    }
    return nullptr;
}

// Shown with the title, the message and the rate, remind and cancel labels, in that order.
void SimRatePrompt::show(const nlohmann::ordered_json& args) {
    if (!showTexts(args)) {
        engine::DebugOutput::write("Error Log:\trate prompt: show needs five texts ");
        return;
    }
    const auto text = [&args](std::size_t i) { return args[i].get<std::string>(); };
    // Buttons count from 0 in the order given, so 0 is text(2), the rate label; 1 and 2 leave the
    // flag as it was. The flag is captured instead of this.
    system_.showAlert(text(0), text(1), {text(2), text(3), text(4)}, [rated = rated_](int button) {
        if (button == 0) {
            *rated = true;
        }
    });
}

} // namespace platform
