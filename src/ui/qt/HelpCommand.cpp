#include "HelpCommand.h"

#include <QDir>

#include <filesystem>

namespace mirtaz::qt {

QString HelpFilePath(const QString& folder, const QString& fileName) {
    const std::filesystem::path path =
        std::filesystem::path(folder.toStdU16String()) / fileName.toStdU16String();
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

void ShowHelp(ProgramLauncher& launcher, const QString& programFolder, AboutWindowHolder& about) {
    const HelpViewer viewer = PlatformHelpViewer(programFolder);
    // Nothing is reported when the viewer cannot be started; a missing file is its concern.
    launcher.StartDetached(viewer.Program, {viewer.File});
    about.Close();
}

} // namespace mirtaz::qt
