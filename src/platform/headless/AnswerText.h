#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// A value as the automation interface prints it: JSON on one line, a whole number without a
// fraction (1, not 1.0, as the game's own log writes it), a number that is not finite as null, and
// text that is not UTF-8 with its bad bytes replaced.
class AnswerText {
public:
    static std::string of(const nlohmann::ordered_json& value);
};

} // namespace platform
