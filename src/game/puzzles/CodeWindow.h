#pragma once

#include <string>

// A code typed on keys: the window keeps the last characters entered, as many as the answer has.
// There is no clear key; any sequence that ends with the answer opens it.
class CodeWindow {
public:
    // Adds a key's characters; true when the window now reads the answer.
    static bool enter(std::string& window, const std::string& key, const std::string& answer);
};
