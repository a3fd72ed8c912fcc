#pragma once

#include "engine/Symbol.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Clip;

// Builds clips from recipes by symbol name.
class SymbolLibrary {
public:
    void define(Symbol symbol);
    bool has(const std::string& name) const;
    const Symbol& symbol(const std::string& name) const;
    // A new clip on its frame 1, whose frame-1 script has run.
    std::shared_ptr<Clip> create(const std::string& name);
    // A new clip that has not entered a frame yet; the caller places it, then calls enterFirstFrame.
    std::shared_ptr<Clip> instantiate(const std::string& name);

private:
    std::map<std::string, Symbol> symbols_;
};

} // namespace engine
