// Fixture: each include here crosses a layer and must be refused.
#  include "src/notation/Notation.h"
#include "VersionInfo.h"
