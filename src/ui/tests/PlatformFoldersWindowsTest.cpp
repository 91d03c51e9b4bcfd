// The program's and the user's folders on Windows: the folder of the running executable, and
// Mirtaz in the user's roaming application data.
#include "ui/PlatformFolders.h"

#include "TableRows.h"
#include "TempFolder.h"
#include "UnixUnderWine.h"

#include <gtest/gtest.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <windows.h>

namespace mirtaz::ui {
namespace {

namespace fs = std::filesystem;

// A null module handle makes GetModuleFileNameW give the path of the executable running the tests.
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
    // On Windows the portable folder is the program folder itself.
    EXPECT_EQ(folders.PortableFolder(), folder);
}

TEST(PlatformFolders, TheUsersFolderIsMirtazInTheRoamingApplicationData) {
    const PlatformFolders folders;
    const fs::path folder = folders.UserConfigFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.filename(), L"Mirtaz");
    EXPECT_TRUE(fs::is_directory(folder.parent_path())) << folder;
    if (const wchar_t* appData = _wgetenv(L"APPDATA")) {
        // The check uses equivalent rather than comparing strings, so two spellings of the same
        // folder still match.
        EXPECT_TRUE(fs::equivalent(folder.parent_path(), appData)) << folder;
    }
    EXPECT_TRUE(fs::is_directory(HomeFolder()));
}

// Gives an empty path when the shell cannot name the folder. The caller then asserts on that.
fs::path KnownRoamingAppData() {
    wchar_t* path = nullptr;
    fs::path folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK) {
        folder = path;
    }
    // SHGetKnownFolderPath allocates the string even when it fails, so it is freed on every path.
    // CoTaskMemFree accepts null.
    CoTaskMemFree(path);
    return folder;
}

// Sets APPDATA (or removes it) for its lifetime.
class AppDataScope {
public:
    explicit AppDataScope(const std::optional<std::wstring>& value) {
        wchar_t old[32768];
        // 32768 wide characters holds the largest value an environment variable can have. A result
        // of 0 means unset or empty.
        const DWORD length = GetEnvironmentVariableW(L"APPDATA", old, std::size(old));
        if (length > 0 && length < std::size(old)) {
            old_ = std::wstring(old, length);
        }
        // A null value removes the variable.
        SetEnvironmentVariableW(L"APPDATA", value ? value->c_str() : nullptr);
    }
    ~AppDataScope() { SetEnvironmentVariableW(L"APPDATA", old_ ? old_->c_str() : nullptr); }
    AppDataScope(const AppDataScope&) = delete;
    AppDataScope& operator=(const AppDataScope&) = delete;

private:
    // Empty when APPDATA had no value to keep, so the destructor removes the variable instead of
    // restoring it.
    std::optional<std::wstring> old_;
};

// %APPDATA% is taken from the environment when it names a folder of the user's own; otherwise
// the shell's known folder is.
TEST(PlatformFolders, TheUsersFolderFollowsAppDataOnlyWhenItIsTheUsersOwn) {
    const mirtaz::testing::TempFolder temp;
    // A non-ASCII name checks that wide paths pass through unchanged.
    const fs::path own = temp.Path() / L"ローミング";
    const fs::path others = temp.Path() / L"others";
    fs::create_directories(own);
    fs::create_directories(others);
    const bool othersGiven = mirtaz::testing::GiveToOtherUser(others);
    const fs::path known = KnownRoamingAppData();
    ASSERT_FALSE(known.empty());
    struct Case {
        mirtaz::testing::RowSource Source;
        const char* Name;
        std::optional<std::wstring> AppData;
        fs::path Expected;
    };
    // An unset APPDATA, a relative one and one naming a missing folder all fall back to the
    // shell's known folder.
    const Case cases[] = {
        {MIRTAZ_ROW, "a folder of the user's own", own.wstring(), own},
        {MIRTAZ_ROW, "unset", std::nullopt, known},
        {MIRTAZ_ROW, "relative", L"AppData\\Roaming", known},
        {MIRTAZ_ROW, "a folder that does not exist", (temp.Path() / L"gone").wstring(), known},
    };
    // One object serves every row. So UserConfigFolder must read APPDATA at each call, not when
    // the object is built.
    const PlatformFolders folders;
    mirtaz::testing::ForEachRow(
        cases, [](const Case& row) { return row.Name; },
        [&](const Case& row) {
            const AppDataScope scope(row.AppData);
            EXPECT_EQ(folders.UserConfigFolder(), row.Expected / L"Mirtaz");
        });
    // The table rows have already run, so their results stand even when this last case is skipped.
    if (!othersGiven) {
        GTEST_SKIP() << "needs Wine and root to give a folder to another user";
    }
    const AppDataScope scope(others.wstring());
    // A folder owned by another user is refused, even though it exists and is absolute.
    EXPECT_EQ(folders.UserConfigFolder(), known / L"Mirtaz") << "another user's folder";
}

} // namespace
} // namespace mirtaz::ui
