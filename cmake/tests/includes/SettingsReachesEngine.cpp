// Must not compile: settings do not link the engine.
#include "engine/Define.h"
