#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// How a JSON value of any type becomes a text, a truth value or a whole number, by the platform's
// usual conversions.
class ValueConverter {
public:
    // Numeric conversion: fractions cut toward zero, wrapping at 32 bits; null, objects, arrays and
    // texts that are not numbers give 0; true gives 1.
    static std::int32_t toWhole(const nlohmann::json& value);
    // False for false, 0, null and the empty text; true for everything else.
    static bool toTruth(const nlohmann::json& value);
    // The value written out: numbers in their shortest decimal form, null as no text.
    static std::string toText(const nlohmann::json& value);
    static std::string shortestDecimal(double number);

private:
    static std::int32_t wrapped(double number);
    static double numberIn(const std::string& text);
    static double hexNumber(const std::string& digits);
};
