// Must not compile: the settings export their public headers only, not how they replace a file.
#include "FileReplace.h"
