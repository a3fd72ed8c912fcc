/*
 * Stores recipes by name and builds clips from them. create() is instantiate() plus entry into the
 * first frame; an unknown name throws std::out_of_range before any clip is made.
 */
#include "engine/SymbolLibrary.h"

#include "engine/Clip.h"

#include <stdexcept>

namespace engine {

void SymbolLibrary::define(Symbol symbol) {
    // Copied first, because the symbol, its name included, is moved into the map.
    std::string key = symbol.name;
    // Redefining a name assigns over the old entry, so references returned earlier by symbol()
    // then see the new recipe.
    symbols_.insert_or_assign(std::move(key), std::move(symbol));
}

bool SymbolLibrary::has(const std::string& name) const {
    return symbols_.count(name) != 0;
}

const Symbol& SymbolLibrary::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) {
        throw std::out_of_range("no symbol named " + name);
    }
    return it->second;
}

std::shared_ptr<Clip> SymbolLibrary::instantiate(const std::string& name) {
    return std::make_shared<Clip>(symbol(name), this);
}

std::shared_ptr<Clip> SymbolLibrary::create(const std::string& name) {
    auto clip = instantiate(name);
    clip->enterFirstFrame();
    return clip;
}

} // namespace engine
