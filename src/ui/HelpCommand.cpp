#include "ui/HelpCommand.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace mirtaz::ui {

namespace {

#ifdef _WIN32
const QString ViewerProgram = QStringLiteral("hh");
const QString HelpFileName = QStringLiteral("Mirtaz.chm");
#else
// No compiled-help viewer exists here by default: the HTML help opens in the user's browser.
const QString ViewerProgram = QStringLiteral("xdg-open");
const QString HelpFileName = QStringLiteral("Mirtaz.html");
// Where an installation puts the help, relative to the program's folder.
const QString InstalledHelpFolder = QStringLiteral("../share/mirtaz");
#endif

QString HelpPath(const QString& folder) {
    const std::filesystem::path path =
        std::filesystem::path(folder.toStdU16String()) / HelpFileName.toStdU16String();
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

} // namespace

HelpViewer PlatformHelpViewer(const QString& programFolder) {
    QString file = HelpPath(programFolder);
#ifndef _WIN32
    if (!QFileInfo::exists(file)) {
        const QString installed =
            QDir::cleanPath(programFolder + QLatin1Char('/') + InstalledHelpFolder +
                            QLatin1Char('/') + HelpFileName);
        if (QFileInfo::exists(installed)) {
            file = installed;
        }
    }
#endif
    return {ViewerProgram, file};
}

void ShowHelp(ProgramLauncher& launcher, const QString& programFolder, AboutWindowHolder& about) {
    const HelpViewer viewer = PlatformHelpViewer(programFolder);
    // Nothing is reported when the viewer cannot be started; a missing file is its concern.
    launcher.StartDetached(viewer.Program, {viewer.File});
    about.Close();
}

} // namespace mirtaz::ui
