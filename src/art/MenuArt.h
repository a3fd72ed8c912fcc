#pragma once

namespace engine {
class SymbolLibrary;
}

// The main menu "menuscherm" with its buttons, and the end screen's more-games button.
class MenuArt {
public:
    static void define(engine::SymbolLibrary& library);
};
