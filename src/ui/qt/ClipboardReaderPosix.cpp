/*
 * Picks the clipboard reader by Qt's platform name: xcb goes to the X11 reader, names starting
 * with wayland go to the Wayland one, and any other to Qt's clipboard.
 */
#include "ClipboardReader.h"

#include <QGuiApplication>

namespace mirtaz::qt {

ClipboardText ReadClipboardText(ClipboardWait& wait, QPointer<const QMimeData>& silentOffer) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        return ReadX11ClipboardText(wait);
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return ReadWaylandClipboardText(silentOffer);
    }
    return ReadQtClipboardText();
}

} // namespace mirtaz::qt
