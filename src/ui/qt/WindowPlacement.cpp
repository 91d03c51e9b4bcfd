#include "WindowPlacement.h"

#include <QGuiApplication>

namespace mirtaz::ui {

bool PlatformReportsWindowPosition() {
    // Qt's Wayland platforms are "wayland", "wayland-egl", "wayland-xcomposite-glx" and so on.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace mirtaz::ui
