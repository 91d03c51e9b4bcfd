/*
 * Keeps a widget out of the maximised and full-screen states: a filter on its state changes clears
 * those two flags whenever either is set.
 */
#include "ui/NormalState.h"

#include <QEvent>
#include <QWidget>

namespace mirtaz::ui {

namespace {

class NormalStateKeeper final : public QObject {
public:
    using QObject::QObject;

    // Returns false so that the window still gets the event; other state flags, such as minimised,
    // are kept as they are.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & Refused) {
                window->setWindowState(window->windowState() & ~Refused);
            }
        }
        return false;
    }
};

} // namespace

void KeepNormalState(QWidget& window) {
    // The filter is a child of the window, so it is deleted along with it.
    window.installEventFilter(new NormalStateKeeper(&window));
}

} // namespace mirtaz::ui
