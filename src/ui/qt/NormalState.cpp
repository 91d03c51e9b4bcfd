#include "NormalState.h"

#include "WindowPlacement.h"

#include <QEvent>
#include <QMetaObject>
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
    // The window system has placed or sized the window (or taken a refused state back). Qt
    // hands one change of place and size on as a resize followed by a move, the widget still at
    // the old place during the resize; the window answers only once the whole change is in.
    // Answered at once, the fixed size asked back would make the move that follows read as one
    // at the fixed size, taken for the window's new place, and Qt would ask for the new size at
    // the place given with the refused size (mutter's maximised corner).
    void Follow(QWidget& window) {
        if (asking_ || !Keeping(window)) {
            return;
        }
        if (window.size() == window.minimumSize()) {
            place_ = window.pos();
            placed_ = true;
            refused_ = QRect();
            return;
        }
        if (!answerDue_) {
            answerDue_ = true;
            QMetaObject::invokeMethod(
                this, [this, &window] { Answer(window); }, Qt::QueuedConnection);
        }
    }

    // Asks for the fixed size back, at the window's place, unless the window system has given it
    // meanwhile.
    void Answer(QWidget& window) {
        answerDue_ = false;
        const QSize fixed = window.minimumSize();
        if (!Keeping(window) || window.size() == fixed) {
            return;
        }
        const QRect given(window.pos(), window.size());
        if (given == refused_) {
            return;
        }
        refused_ = given;
        // Qt takes the geometry asked for as the window's at once, and tells the window in
        // events of its own, which are no news from the window system. Place and size go in one
        // request: a size alone would be asked at the place the window system gave.
        asking_ = true;
        if (placed_ && PlatformReportsWindowPosition()) {
            const QPoint frameToClient = window.geometry().topLeft() - window.pos();
            window.setGeometry(QRect(place_ + frameToClient, fixed));
        } else {
            window.resize(fixed);
        }
        asking_ = false;
    }

    // A window of one size in its normal state, which is what the window keeps.
    static bool Keeping(const QWidget& window) {
        return window.minimumSize() == window.maximumSize() &&
               !(window.windowState() & (Refused | Qt::WindowMinimized));
    }

    QPoint place_;
    bool placed_ = false;
    QRect refused_;
    bool asking_ = false;
    bool answerDue_ = false;
};

} // namespace

void KeepNormalState(QWidget& window) {
    window.installEventFilter(new NormalStateKeeper(&window));
}

} // namespace mirtaz::qt
