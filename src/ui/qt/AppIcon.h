// The application icon: the program's, the main window's and the About window's.
#pragma once

#include <QDir>
#include <QIcon>
#include <QImageReader>

namespace mirtaz::qt {

// The 32x32 picture, with every other size the program carries, so that a taskbar, a window
// switcher or a scaled screen gets a drawn picture rather than a scaled one.
inline QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/icon/Mirtaz.gif"));
    const QDir sizes(QStringLiteral(":/icon/sizes"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        const QString path = sizes.filePath(name);
        const QSize size = QImageReader(path).size();
        if (!icon.availableSizes().contains(size)) {
            icon.addFile(path, size);
        }
    }
    return icon;
}

} // namespace mirtaz::qt
