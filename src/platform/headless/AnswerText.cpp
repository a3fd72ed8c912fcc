/*
 * Rewrites a JSON value recursively before dumping it on one line, so that numbers nested in
 * arrays and objects follow the same rules as a bare one.
 */
#include "platform/headless/AnswerText.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Doubles past 2^53 are not exact integers any more; they keep their JSON form.
constexpr double LARGEST_EXACT = 9007199254740992.0;

nlohmann::ordered_json plain(const nlohmann::ordered_json& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            return nullptr;
        }
        // 2.0 becomes 2 and -0.0 becomes 0, while 2.5 stays a double. The magnitude test also
        // keeps the cast within the range of int64.
        if (number == std::trunc(number) && std::fabs(number) <= LARGEST_EXACT) {
            return static_cast<std::int64_t>(number);
        }
        return value;
    }
    if (value.is_structured()) {
        nlohmann::ordered_json copy = value;
        for (auto& element : copy) {
            element = plain(element);
        }
        return copy;
    }
    return value;
}

} // namespace

std::string AnswerText::of(const nlohmann::ordered_json& value) {
    return plain(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace platform
