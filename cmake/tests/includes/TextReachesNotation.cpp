// Must not compile: the string library links nothing of ours.
#include "notation/Notation.h"
