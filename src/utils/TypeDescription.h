#pragma once

#include <string>
#include <vector>

// What reflection knows of a record type, from its field table: its class name and its properties,
// each with its type and whether it may only be read. Accessors (properties computed by the record)
// are told apart from plain fields.
struct TypeDescription {
    struct Property {
        std::string name;
        std::string type;
        bool readonly = false;
        bool accessor = false;
    };

    std::string className;
    std::vector<Property> properties;
};
