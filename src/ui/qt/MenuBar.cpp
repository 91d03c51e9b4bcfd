#include "MenuBar.h"

#include <QStyleOptionMenuItem>

namespace mirtaz::qt {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("menuBar"));
}

// In its keyboard mode the bar holds the focus and one title is active. Some styles (Fusion, the
// default one) draw an active title only while its menu is open, so the title that holds the
// keyboard is drawn as an open one.
void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && option->state.testFlag(QStyle::State_Selected)) {
        option->state |= QStyle::State_Sunken;
    }
}

} // namespace mirtaz::qt
