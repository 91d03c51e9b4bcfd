#include "NormalState.h"

#include "WindowPlacement.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace mirtaz::qt {

namespace {

constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (window.windowState() & Refused) {
                window.setWindowState(window.windowState() & ~Refused);
                Follow(window);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Follow(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window system has placed or sized the window (or taken a refused state back).
    void Follow(QWidget& window) {
        const QSize fixed = window.minimumSize();
        if (asking_ || fixed != window.maximumSize() ||
            (window.windowState() & (Refused | Qt::WindowMinimized))) {
            return;
        }
        if (window.size() == fixed) {
            place_ = window.pos();
            placed_ = true;
            refused_ = QRect();
            return;
        }
        const QRect given(window.pos(), window.size());
        if (given == refused_) {
            return;
        }
        refused_ = given;
        // Qt takes the geometry asked for as the window's at once, and tells the window in
        // events of its own, which are no news from the window system.
        asking_ = true;
        window.resize(fixed);
        if (placed_ && PlatformReportsWindowPosition()) {
            window.move(place_);
        }
        asking_ = false;
    }

    QPoint place_;
    bool placed_ = false;
    QRect refused_;
    bool asking_ = false;
};

} // namespace

void KeepNormalState(QWidget& window) {
    window.installEventFilter(new NormalStateKeeper(&window));
}

} // namespace mirtaz::qt
