#include "utils/Dispatcher.h"

// Constant-initialised, so it is ready before any other file's start-up code could raise an event.
constinit EventDispatcher Dispatcher::eventDispatcher;
