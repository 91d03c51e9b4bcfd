// Must not compile: the engine does not link the window.
#include "ui/Menus.h"
