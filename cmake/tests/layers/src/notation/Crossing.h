// Fixture: each include here crosses a layer and must be refused.
#include "../engine/Calculator.h"
#include "text/StrFunc.h"
