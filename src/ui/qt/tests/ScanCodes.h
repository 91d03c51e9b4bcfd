// What the keyboard tests build key events from: X11 scan codes are evdev codes + 8.
#pragma once

#include <QtGlobal>

namespace mirtaz::qt::testing {

inline constexpr quint32 X = 8;
inline constexpr quint32 NumLock = 0x10; // the Mod2 state bit

} // namespace mirtaz::qt::testing
