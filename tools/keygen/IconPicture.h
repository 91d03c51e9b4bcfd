// The application icon: an orange pocket calculator seen from the front.
#pragma once

#include "Picture.h"

namespace keygen {

Picture DrawIcon32();
// Redrawn for 16 pixels, where halving the 32-pixel design would lose the keys.
Picture DrawIcon16();

} // namespace keygen
