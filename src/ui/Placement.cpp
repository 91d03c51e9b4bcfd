/*
 * Keeps a saved window position on a screen that still exists, and gives the position worth saving
 * from a window's frame.
 */
#include "ui/Placement.h"

#include <algorithm>

namespace mirtaz::ui {

namespace {

// An empty rectangle overlaps nothing. The right and bottom edges are exclusive, so a rectangle at
// 0 with width 100 does not overlap one at 100.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    if (a.Width <= 0 || a.Height <= 0 || b.Width <= 0 || b.Height <= 0) {
        return false;
    }
    return std::max(a.Left, b.Left) < std::min(a.Left + a.Width, b.Left + b.Width) &&
           std::max(a.Top, b.Top) < std::min(a.Top + a.Height, b.Top + b.Height);
}

} // namespace

// The frame only has to touch a screen's full geometry to be kept. When it touches none, it moves
// to the first screen's available top-left, and with no screens it stays as saved.
PixelPoint OnSomeScreen(PixelPoint saved, PixelSize size, std::span<const ScreenArea> screens) {
    const PixelRect frame{saved.X, saved.Y, size.Width, size.Height};
    for (const ScreenArea& screen : screens) {
        if (Overlap(screen.Geometry, frame)) {
            return saved;
        }
    }
    return screens.empty() ? saved : screens.front().Available.TopLeft();
}

// Only a known position of a normal window is kept, as top then left, in twips.
std::optional<WindowPosition> NormalWindowPosition(const WindowFrame& frame) {
    if (!frame.PositionKnown || frame.State != WindowState::Normal) {
        return std::nullopt;
    }
    return WindowPosition{PixelsToTwips(frame.Outer.Top), PixelsToTwips(frame.Outer.Left)};
}

} // namespace mirtaz::ui
