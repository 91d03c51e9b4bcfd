// The program's and the user's folders on Windows: the folder of the running executable, and
// Mirtaz in the user's roaming application data.
#include "ui/PlatformFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <windows.h>

namespace mirtaz::ui {
namespace {

namespace fs = std::filesystem;

fs::path RunningProgram() {
    wchar_t path[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    return path;
}

TEST(PlatformFolders, TheProgramFolderHoldsTheRunningProgram) {
    const PlatformFolders folders;
    const fs::path folder = folders.ProgramFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder, RunningProgram().parent_path());
    EXPECT_TRUE(fs::exists(folder / RunningProgram().filename()));
    EXPECT_EQ(folders.PortableFolder(), folder);
}

TEST(PlatformFolders, TheUsersFolderIsMirtazInTheRoamingApplicationData) {
    const PlatformFolders folders;
    const fs::path folder = folders.UserConfigFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.filename(), L"Mirtaz");
    EXPECT_TRUE(fs::is_directory(folder.parent_path())) << folder;
    if (const wchar_t* appData = _wgetenv(L"APPDATA")) {
        EXPECT_TRUE(fs::equivalent(folder.parent_path(), appData)) << folder;
    }
    EXPECT_TRUE(fs::is_directory(HomeFolder()));
}

} // namespace
} // namespace mirtaz::ui
