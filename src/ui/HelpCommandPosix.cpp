// Linux and other POSIX desktops: no compiled-help viewer exists here by default, so the HTML
// help opens in the user's browser through the desktop's opener.
#include "ui/HelpCommand.h"

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

constexpr char ViewerProgram[] = "xdg-open";
constexpr char HelpFileName[] = "Mirtaz.html";
// Where an installation puts the help, relative to the program's folder (bin/../share/mirtaz).
constexpr char InstalledHelpFolder[] = "../share/mirtaz";

} // namespace

HelpViewer PlatformHelpViewer(const fs::path& programFolder) {
    const fs::path beside = programFolder / HelpFileName;
    std::error_code ec;
    if (!fs::exists(beside, ec)) {
        const fs::path installed =
            (programFolder / InstalledHelpFolder / HelpFileName).lexically_normal();
        if (fs::exists(installed, ec)) {
            return {ViewerProgram, installed};
        }
    }
    return {ViewerProgram, beside};
}

} // namespace mirtaz::ui
