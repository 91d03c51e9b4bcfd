#include "ui/MenuBarKeys.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace mirtaz::ui {

namespace {

// The application's style but for one hint. In its keyboard mode the bar takes the focus from
// a window in which nothing else takes it, and keeps it when the mode ends: Esc and Enter then
// went to the bar, and plain letters opened menus.
class NoAltKeyNavigationStyle final : public QProxyStyle {
public:
    NoAltKeyNavigationStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void KeepKeysFromMenuBar(QMenuBar& bar) {
    auto* style = new NoAltKeyNavigationStyle();
    style->setParent(&bar);
    bar.setStyle(style);

    QPointer<QMenuBar> guarded(&bar);
    QObject::connect(qApp, &QApplication::focusChanged, &bar, [guarded](QWidget*, QWidget* now) {
        if (now != guarded) {
            return;
        }
        // Checked once the event that gave the focus is over, when a menu it opened shows.
        QTimer::singleShot(0, guarded, [guarded] {
            if (guarded && guarded->hasFocus() && QApplication::activePopupWidget() == nullptr) {
                guarded->clearFocus();
            }
        });
    });
}

} // namespace mirtaz::ui
