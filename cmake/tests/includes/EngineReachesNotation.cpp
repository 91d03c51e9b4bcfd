// Compiles: the engine links notation, which links the string library.
#include "notation/Notation.h"
#include "text/CoreText.h"
