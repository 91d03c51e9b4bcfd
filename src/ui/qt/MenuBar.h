// The main window's menu bar. Its keyboard mode (after a lone Alt, or once a menu is closed with
// Esc) is always drawn: then Enter, Esc and the arrows work the menus, not the calculator, and
// the user must be able to see that.
#pragma once

#include <QMenuBar>

namespace mirtaz::qt {

class MenuBar final : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

} // namespace mirtaz::qt
