#include "utils/Log.h"

#include "engine/DebugOutput.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {
// The platform writes numbers in this magnitude range without an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

std::string shortest(double value, std::chars_format format) {
    char digits[64];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, format).ptr;
    return std::string(digits, end);
}

// "1e-07" becomes "1e-7", as the platform writes it.
std::string withoutExponentZeros(std::string number) {
    const auto sign = number.find_first_of("+-", number.find('e'));
    const auto digits = number.find_first_not_of('0', sign + 1);
    number.erase(sign + 1, digits - sign - 1);
    return number;
}
} // namespace

void Log::write(const char* heading, std::initializer_list<std::string> texts) {
    std::string line = heading;
    for (const std::string& value : texts) {
        line += value;
        line += ' ';
    }
    if (std::string_view(heading) == ERROR_HEADING) {
        engine::DebugOutput::write(line);
    } else {
        engine::DebugOutput::trace(line);
    }
}

std::string Log::text(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= SMALLEST_PLAIN && magnitude < LARGEST_PLAIN) {
        return shortest(value, std::chars_format::fixed);
    }
    return withoutExponentZeros(shortest(value, std::chars_format::scientific));
}

std::string Log::text(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean:
        return text(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return text(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return text(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return text(value.get<double>());
    default:
        return value.dump();
    }
}
