// Wayland: the window's own request (set_maximized) and its withdrawal (unset_maximized) leave
// in the same batch, so a compositor that answers a batch at once (weston) sees no change to
// answer, and one that answers each request (GNOME) ends with the window normal. Qt sends no
// withdrawal itself: it compares a new state with the last one the compositor confirmed, which
// is still the normal state. When the compositor itself has maximised a window, Qt withdraws
// that too, and the second withdrawal changes nothing.
#include "MaximiseRequests.h"

#include "xdg-shell-client-protocol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace mirtaz::qt {

namespace {

// Lives as long as its window.
class Withdrawal final : public QObject {
public:
    explicit Withdrawal(QWindow& window) : QObject(&window) {
        connect(&window, &QWindow::windowStateChanged, this, [&window] {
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
};

// Gives each window a withdrawal when it is first shown.
class WithdrawalGiver final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QWindow*>(watched);
                window != nullptr &&
                window->findChild<Withdrawal*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
                new Withdrawal(*window);
            }
        }
        return false;
    }
};

} // namespace

void WithdrawOwnMaximiseRequests(QGuiApplication& app) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        app.installEventFilter(new WithdrawalGiver(&app));
    }
}

} // namespace mirtaz::qt
