#include "WindowPlacement.h"

#include <QGuiApplication>

namespace mirtaz::qt {

bool PlatformReportsWindowPosition() {
    // Qt's Wayland platforms are "wayland", "wayland-egl", "wayland-xcomposite-glx" and so on.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace mirtaz::qt
