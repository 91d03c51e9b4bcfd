// Starts and ends as the program does as far as the settings go: prints the four values read
// ("Top,Left,DisplaySystem,PointPosition"), then saves them with base 10 and degree mode.
// Exit 0 when the save succeeded.
#include "settings/Settings.h"
#include "ui/PlatformFolders.h"

#include <cstdio>

int main() {
    const mirtaz::ui::PlatformFolders folders;
    mirtaz::SavedSettings settings = mirtaz::LoadSettings(folders);
    std::printf("%d,%d,%d,%d\n", settings.WindowTop, settings.WindowLeft, settings.DisplaySystem,
                settings.PointPosition);
    std::fflush(stdout);
    settings.DisplaySystem = 10;
    settings.PointPosition = 2;
    return mirtaz::SaveSettings(folders, settings, std::nullopt) ? 0 : 1;
}
