// Xlib's header defines names (None, Status, Bool...) that Qt's headers use: this file is compiled
// on its own, outside the unity build's batches.
#include "X11DisplayName.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace mirtaz::qt {

std::string X11DisplayName() {
    auto* display = static_cast<Display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("display"));
    if (display != nullptr) {
        return DisplayString(display);
    }
    const char* named = std::getenv("DISPLAY");
    return named != nullptr ? named : "";
}

} // namespace mirtaz::qt
