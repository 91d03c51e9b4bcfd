// Must not compile: notation does not link the engine.
#include "engine/Calculator.h"
