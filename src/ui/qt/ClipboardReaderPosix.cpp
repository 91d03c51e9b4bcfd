#include "ClipboardReader.h"

#include <QGuiApplication>

namespace mirtaz::ui {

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

} // namespace mirtaz::ui
