#include "ui/NormalState.h"

#include "ui/MaximiseRequests.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace mirtaz::ui {

namespace {

class NormalStateKeeper final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // The platform window exists once the window is shown.
        if (event->type() == QEvent::Show && window->windowHandle() != nullptr &&
            window->windowHandle() != handle_) {
            handle_ = window->windowHandle();
            WithdrawOwnMaximiseRequests(*handle_);
        }
        if (event->type() == QEvent::WindowStateChange) {
            constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & Refused) {
                window->setWindowState(window->windowState() & ~Refused);
            }
        }
        return false;
    }

private:
    QPointer<QWindow> handle_;
};

} // namespace

void KeepNormalState(QWidget& window) {
    window.installEventFilter(new NormalStateKeeper(&window));
}

} // namespace mirtaz::ui
