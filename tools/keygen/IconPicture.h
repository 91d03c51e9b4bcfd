// The application icon: an orange pocket calculator seen from the front.
#pragma once

#include "Picture.h"

namespace keygen {

// Every size the icon is drawn in: the icon theme's, and the Windows icon holds them all.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

Picture DrawIcon32();
// Redrawn for 16 pixels, where halving the 32-pixel design would lose the keys.
Picture DrawIcon16();

} // namespace keygen
