#include "native/Ane.h"

void Ane::initialize() {
    isInitialized = true;
}

// The base holds nothing to let go of.
void Ane::dispose() {}
