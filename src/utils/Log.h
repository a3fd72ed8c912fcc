#pragma once

#include <concepts>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

// The two debug-output calls: one line, a heading, then each value as text followed by one blank.
// The ad code heads its lines with its own tag instead: "[" tag "]" and a tab.
class Log {
public:
    template <typename... Values> static void traced(const Values&... values) {
        write("Traced Log:\t", {text(values)...});
    }
    template <typename... Values> static void error(const Values&... values) {
        write(ERROR_HEADING, {text(values)...});
    }
    template <typename... Values> static void tagged(const std::string& tag, const Values&... values) {
        write(("[" + tag + "]\t").c_str(), {text(values)...});
    }

private:
    static constexpr const char* ERROR_HEADING = "Error Log:\t";

    // Error lines go out as errors; every other line as a trace.
    static void write(const char* heading, std::initializer_list<std::string> texts);

    static std::string text(const std::string& value) { return value; }
    static std::string text(const char* value) { return value; }
    static std::string text(bool value) { return value ? "true" : "false"; }
    template <std::integral Whole> static std::string text(Whole value) { return std::to_string(value); }
    // As the platform prints numbers: no ".0" on whole values, "NaN", "Infinity".
    static std::string text(double value);
    // Texts and numbers as above; objects and arrays as JSON.
    static std::string text(const nlohmann::json& value);
};
