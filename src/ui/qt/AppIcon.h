// The application icon: the program's, the main window's and the About window's.
#pragma once

#include <QIcon>

namespace mirtaz::qt {

// The 32x32 picture, with the other sizes a window manager draws a window's icon at (title bar,
// task list, window switcher), so that none gets a scaled picture. Larger sizes are not offered
// on the window: docks and overviews take the installed theme icon that the desktop entry names,
// and every pixel offered here is sent to the display server before the first frame.
inline QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/icon/Mirtaz.gif"));
    for (const int side : {16, 48, 64}) {
        icon.addFile(QStringLiteral(":/icon/sizes/%1x%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

} // namespace mirtaz::qt
