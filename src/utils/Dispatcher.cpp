#include "utils/Dispatcher.h"

// Constant-initialised, so it is ready before any other file's start-up code could raise an event.
// The web build's standard library cannot make a vector at compile time; there it is made at start-up
// like any other global, which is as early, since no start-up code raises an event.
#if defined(__cpp_lib_constexpr_vector)
constinit
#endif
    EventDispatcher Dispatcher::eventDispatcher;
