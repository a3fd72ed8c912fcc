#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class qLOMVIL;

// The controller's fields by their names, for the automation interface and the tests.
class ControllerFields {
public:
    // The value as JSON (a number that is not a number reads as null); nothing for an unknown name.
    static std::optional<nlohmann::json> read(const qLOMVIL& controller, const std::string& name);
    // Writes one of the fields that clips may write (the state, the leaves' positions, the done
    // flags); false for any other name.
    static bool write(qLOMVIL& controller, const std::string& name, double value);
};
