// Linux and other POSIX desktops: no compiled-help viewer exists here by default, so the HTML
// help opens in the user's browser through the desktop's opener.
#include "HelpCommand.h"

#include <QDir>
#include <QFileInfo>

namespace mirtaz::qt {

namespace {

const QString ViewerProgram = QStringLiteral("xdg-open");
const QString HelpFileName = QStringLiteral("Mirtaz.html");
// Where an installation puts the help, relative to the program's folder (bin/../share/mirtaz).
const QString InstalledHelpFolder = QStringLiteral("../share/mirtaz");

} // namespace

HelpViewer PlatformHelpViewer(const QString& programFolder) {
    QString file = HelpFilePath(programFolder, HelpFileName);
    if (!QFileInfo::exists(file)) {
        const QString installed =
            QDir::cleanPath(programFolder + QLatin1Char('/') + InstalledHelpFolder +
                            QLatin1Char('/') + HelpFileName);
        if (QFileInfo::exists(installed)) {
            file = installed;
        }
    }
    return {ViewerProgram, file};
}

} // namespace mirtaz::qt
