#include "art/ArtLibrary.h"

#include "art/SplashArt.h"

void ArtLibrary::defineAll(engine::SymbolLibrary& library) {
    SplashArt::define(library);
}
