// Must not compile: a notation test reaches notation and the core test support only.
#include "engine/KeyTable.h"
