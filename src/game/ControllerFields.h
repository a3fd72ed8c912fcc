#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class qLOMVIL;
namespace engine {
class Sound;
}

// The controller's fields by their names, for the automation interface, the clips and the tests; the
// names come from the controller's own field lists.
class ControllerFields {
public:
    // Every field's name, in name order.
    static const std::vector<std::string>& names();
    // The value as JSON (a number that is not a number reads as null); nothing for an unknown name.
    static std::optional<nlohmann::json> read(const qLOMVIL& controller, const std::string& name);
    // Writes one of the fields that clips may write (the state, the leaves' positions, the done
    // flags); false for any other name.
    static bool write(qLOMVIL& controller, const std::string& name, double value);
    // A sound effect by its field name; null for any other name.
    static const engine::Sound* sound(const qLOMVIL& controller, const std::string& name);
};
