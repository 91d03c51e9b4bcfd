// The application icon: the program's, the main window's and the About window's.
#pragma once

#include <QIcon>

namespace mirtaz::ui {

inline QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/icon/Mirtaz.gif"));
}

} // namespace mirtaz::ui
