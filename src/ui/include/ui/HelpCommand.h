// The help target: which viewer the help command starts, on which file.
#pragma once

#include <filesystem>

namespace mirtaz::ui {

struct HelpViewer {
    std::filesystem::path Program; // "hh" on Windows, "xdg-open" elsewhere
    std::filesystem::path File;    // the help file's full path, its one argument
};

// The viewer and help file for a program in `programFolder`; each platform's file
// (HelpCommandPosix.cpp, HelpCommandWindows.cpp) has its own. The file is named whether or not
// it exists: a missing file is the viewer's concern.
HelpViewer PlatformHelpViewer(const std::filesystem::path& programFolder);

} // namespace mirtaz::ui
