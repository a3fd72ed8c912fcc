/*
 * Joins a heading and already converted values into one line, picks the output by that heading,
 * and turns doubles and JSON values into text.
 */
#include "utils/Log.h"

#include "engine/DebugOutput.h"
#include "utils/ValueConverter.h"

#include <cmath>
#include <cstdint>
#include <string_view>

void Log::write(const char* heading, std::initializer_list<std::string> texts) {
    std::string line = heading;
    for (const std::string& value : texts) {
        line += value;
        line += ' ';
    }
    // Compares the characters, not the pointers, as equal literals need not share an address. A
    // tagged heading starts with "[", so it can't match.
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
    return ValueConverter::shortestDecimal(value);
}

std::string Log::text(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        // Returned as it is; dump() would add quotes and escapes.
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
        // Null ends up here too and prints as "null".
        return value.dump();
    }
}
