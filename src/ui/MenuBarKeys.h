// Keeps the menu bar from holding on to the keyboard, so that every key that is not a menu
// shortcut or an access key reaches the window's own key handlers once a menu has closed.
#pragma once

class QMenuBar;

namespace mirtaz::ui {

// Alt alone no longer puts `bar` in its keyboard mode (Alt with an access letter still opens
// a menu), and should the bar take the focus anyway, it gives it up once no menu is open.
void KeepKeysFromMenuBar(QMenuBar& bar);

} // namespace mirtaz::ui
