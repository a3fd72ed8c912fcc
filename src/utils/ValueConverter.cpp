#include "utils/ValueConverter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {
constexpr double TWO_TO_32 = 4294967296.0;
constexpr const char* BLANKS = " \t\n\v\f\r";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool isHexPrefixed(const std::string& text) {
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::size_t digitsFrom(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

bool sameLetters(const std::string& text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Digits with at most one point and at least one digit, then an optional exponent: the whole text.
bool isDecimal(const std::string& text) {
    const std::size_t whole = digitsFrom(text, 0);
    std::size_t at = whole;
    bool digits = whole > 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = digitsFrom(text, at + 1);
        digits = digits || fraction > at + 1;
        at = fraction;
    }
    if (digits && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const std::size_t sign = at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-') ? 1 : 0;
        const std::size_t exponent = digitsFrom(text, at + 1 + sign);
        at = exponent > at + 1 + sign ? exponent : text.size() + 1;
    }
    return digits && at == text.size();
}

// A number taking the whole text, in the plain decimal forms and "inf", "infinity" and "nan" (in any
// case): what std::from_chars reads, which not every standard library offers for doubles. A number too
// large or too small for a double is not a number; infinities and NaN wrap to 0 later either way.
double decimalNumber(const std::string& text) {
    std::size_t first = 0;
    if (!text.empty() && text[0] == '+') {
        first = 1;
        if (text.size() > 1 && text[1] == '-') {
            return NOT_A_NUMBER;
        }
    }
    const bool negative = first < text.size() && text[first] == '-';
    const std::string body = text.substr(first + (negative ? 1 : 0));
    if (sameLetters(body, "inf") || sameLetters(body, "infinity")) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!isDecimal(body)) {
        return NOT_A_NUMBER;
    }
    errno = 0;
    const double number = std::strtod(body.c_str(), nullptr);
    if (errno == ERANGE) {
        return NOT_A_NUMBER;
    }
    return negative ? -number : number;
}

// The fewest digits that read back as the number, in printf's scientific form ("1.5e-07"). printf
// rounds correctly, so the first precision that reads back gives the digits closest to the number;
// 17 digits always read back.
std::string shortestScientific(double number) {
    char buffer[32];
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, number);
        if (std::strtod(buffer, nullptr) == number) {
            break;
        }
    }
    return buffer;
}
} // namespace

std::int32_t ValueConverter::toWhole(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return wrapped(value.get<double>());
    case nlohmann::json::value_t::string:
        return wrapped(numberIn(value.get_ref<const std::string&>()));
    default:
        return 0;
    }
}

bool ValueConverter::toTruth(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return false;
    case nlohmann::json::value_t::boolean:
        return value.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return value.get<double>() != 0;
    case nlohmann::json::value_t::string:
        return !value.get_ref<const std::string&>().empty();
    default:
        return true;
    }
}

// The shortest digits that read back as the number, placed as the platform writes numbers out:
// plain from 1e-6 up to below 1e21 (100000000000000000000, 0.000001), else with an exponent
// (1e+21, 1.5e-7); zero of either sign is "0".
std::string ValueConverter::shortestDecimal(double number) {
    if (number == 0) {
        return "0";
    }
    if (number < 0) {
        // Appended rather than written "-" + shortestDecimal(...), which GCC 12 takes for an
        // overlapping copy (-Wrestrict) once inlined.
        std::string negative = "-";
        negative += shortestDecimal(-number);
        return negative;
    }
    const std::string shortest = shortestScientific(number);
    const std::string_view scientific(shortest);
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(std::string(scientific.substr(e + 1)));
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // where the decimal point falls after the first n digits
    if (k <= n && n <= 21) {
        return digits + std::string(static_cast<std::size_t>(n - k), '0');
    }
    if (0 < n && n <= 21) {
        return digits.substr(0, static_cast<std::size_t>(n)) + "." +
               digits.substr(static_cast<std::size_t>(n));
    }
    if (-6 < n && n <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    }
    const std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return mantissa + "e" + (n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
}

std::string ValueConverter::toText(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return {};
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_float:
        return shortestDecimal(value.get<double>());
    default:
        return value.dump();
    }
}

std::int32_t ValueConverter::wrapped(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    double modulo = std::fmod(std::trunc(number), TWO_TO_32);
    if (modulo < 0) {
        modulo += TWO_TO_32;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(modulo));
}

// As the platform reads a number from text: blanks around it are ignored, the empty text is 0,
// "0x" starts a hexadecimal number.
double ValueConverter::numberIn(const std::string& text) {
    const std::string number = trimmed(text);
    if (number.empty()) {
        return 0;
    }
    return isHexPrefixed(number) ? hexNumber(number.substr(2)) : decimalNumber(number);
}

double ValueConverter::hexNumber(const std::string& digits) {
    double number = 0;
    for (const char digit : digits) {
        const auto nibble =
            HEX_DIGITS.find(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
        if (nibble == std::string_view::npos) {
            return NOT_A_NUMBER;
        }
        number = number * 16 + static_cast<double>(nibble);
    }
    return number;
}
