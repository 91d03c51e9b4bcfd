// Must not compile: a string test links only the core test support, not the engine's.
#include "KeyScript.h"
