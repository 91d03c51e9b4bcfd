#include "ClipboardReader.h"

#include <QGuiApplication>

namespace mirtaz::qt {

ClipboardText ReadClipboardText() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        return ReadX11ClipboardText();
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return ReadWaylandClipboardText();
    }
    return ReadQtClipboardText();
}

} // namespace mirtaz::qt
