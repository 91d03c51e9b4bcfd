// Wayland: the window's own request (set_maximized) and its withdrawal (unset_maximized) leave
// in the same batch, so a compositor that answers a batch at once (weston) sees no change to
// answer, and one that answers each request (GNOME) ends with the window normal. Qt sends no
// withdrawal itself: it compares a new state with the last one the compositor confirmed, which
// is still the normal state. When the compositor itself has maximised the window, Qt withdraws
// that too, and the second withdrawal changes nothing.
#include "ui/MaximiseRequests.h"

#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace mirtaz::ui {

void WithdrawOwnMaximiseRequests(QWindow& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    QObject::connect(&window, &QWindow::windowStateChanged, &window, [&window] {
        if (!(window.windowStates() & Qt::WindowMaximized)) {
            return;
        }
        auto* toplevel = static_cast<xdg_toplevel*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel",
                                                                                &window));
        if (toplevel != nullptr) {
            xdg_toplevel_unset_maximized(toplevel);
        }
        window.setWindowStates(window.windowStates() & ~Qt::WindowMaximized);
    });
}

} // namespace mirtaz::ui
