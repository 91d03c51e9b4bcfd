// Must not compile: settings do not link the window.
#include "ui/Services.h"
