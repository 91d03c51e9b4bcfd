// The help command: starts the platform's help viewer on the help file, then closes the About
// window.
#pragma once

#include "AboutWindow.h"
#include "Services.h"

#include <QString>

namespace mirtaz::qt {

struct HelpViewer {
    QString Program; // "hh" on Windows, "xdg-open" elsewhere
    QString File;    // the help file's full path
};

// The viewer and help file for a program in `programFolder`; each platform's file
// (HelpCommandPosix.cpp, HelpCommandWindows.cpp) has its own.
HelpViewer PlatformHelpViewer(const QString& programFolder);

// `fileName` in `folder` (JoinPath), with the platform's separators.
QString HelpFilePath(const QString& folder, const QString& fileName);

// Starts the viewer with the file's path as its one argument, then closes the About window.
void ShowHelp(ProgramLauncher& launcher, const QString& programFolder, AboutWindowHolder& about);

} // namespace mirtaz::qt
