// What the window system tells the program about where its windows are.
#pragma once

namespace mirtaz::qt {

// False where the window system places top-level windows itself and tells a client neither
// their position nor lets it choose one (Wayland): there a window's position reads as 0, 0.
bool PlatformReportsWindowPosition();

} // namespace mirtaz::qt
