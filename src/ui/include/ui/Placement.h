// Where the main window goes at start-up and what position it keeps at shut-down.
#pragma once

#include "settings/Settings.h"
#include "ui/Twips.h"

#include <optional>
#include <span>

namespace mirtaz::ui {

enum class WindowState { Normal, Minimised, Maximised, FullScreen };

// The main window as the window system reports it.
struct WindowFrame {
    PixelRect Outer; // the outer frame, in screen pixels
    WindowState State = WindowState::Normal;
    // False where the window system places windows itself and tells a client neither their
    // position nor lets it choose one (Wayland): there a position reads as 0, 0.
    bool PositionKnown = true;
};

struct ScreenArea {
    PixelRect Geometry;  // the whole screen
    PixelRect Available; // without the desktop's panels
};

// The saved position, unchanged when a window of `size` there overlaps one of `screens` (the
// primary first); otherwise (a monitor since unplugged) the top-left corner of the primary
// screen's available area. With no screen known, the saved position.
PixelPoint OnSomeScreen(PixelPoint saved, PixelSize size, std::span<const ScreenArea> screens);

// The position to save at shut-down: the frame's top-left corner in twips while the window is
// in its normal state and its position is known; otherwise none, so the one read at start-up
// is kept.
std::optional<WindowPosition> NormalWindowPosition(const WindowFrame& frame);

} // namespace mirtaz::ui
