// Where the Windows program keeps its settings: beside itself in a folder of the user's own, in
// the user's %APPDATA%\Mirtaz where the folder is someone else's or holds a settings file that
// someone else left there. The probe is copied where a user would unpack the program and run
// there; Wine shows a file or folder of another Unix user as another user's.
#include "TempFolder.h"
#include "TestPaths.h"
#include "UnixUnderWine.h"

#include <gtest/gtest.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace {

namespace fs = std::filesystem;
using mirtaz::testing::ReadBytes;
using mirtaz::testing::WriteBytes;

fs::path RoamingAppData() {
    wchar_t* path = nullptr;
    fs::path folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK) {
        folder = path;
    }
    CoTaskMemFree(path);
    return folder;
}

struct Finished {
    std::string Output;
    DWORD Status = 255;
};

// Runs `program` and collects what it prints.
Finished RunProgram(const fs::path& program) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    Finished run;
    if (CreatePipe(&read, &write, &inherit, 0) == 0) {
        return run;
    }
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = write;
    start.hStdError = write;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line = L"\"" + program.wstring() + L"\"";
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &start, &process) != 0;
    CloseHandle(write);
    if (started) {
        char buffer[256];
        DWORD got = 0;
        while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
            run.Output.append(buffer, got);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.Status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(read);
    while (!run.Output.empty() && (run.Output.back() == '\n' || run.Output.back() == '\r')) {
        run.Output.pop_back();
    }
    return run;
}

class PlatformFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        userFolder_ = RoamingAppData() / L"Mirtaz";
        ASSERT_FALSE(RoamingAppData().empty());
        fs::remove_all(userFolder_);
    }
    void TearDown() override { fs::remove_all(userFolder_); }

    // The probe copied into `folder` as Mirtaz.exe, as a user unpacks the program.
    fs::path Install(const fs::path& folder) const {
        fs::create_directories(folder);
        const fs::path program = folder / L"Mirtaz.exe";
        fs::copy_file(mirtaz::testing::PathFromEnvironment("MIRTAZ_SETTINGS_PROBE"), program);
        return program;
    }

    fs::path UserFile() const { return userFolder_ / L"Mirtaz.ini"; }

    mirtaz::testing::TempFolder temp_;
    fs::path userFolder_;
};

const std::string Saved = "[Window]\r\nTop=0\r\nLeft=0\r\n[Mode]\r\nDisplaySystem=10\r\n"
                          "PointPosition=2\r\n";

TEST_F(PlatformFoldersTest, AFolderOfTheUsersOwnKeepsTheSettingsBesideTheProgram) {
    // Japanese folder names, as users name them.
    const fs::path folder = temp_.Path() / L"ミルタズ" / L"電卓";
    const fs::path program = Install(folder);
    for (const char* expected : {"0,0,60,0", "0,0,10,2"}) {
        const Finished run = RunProgram(program);
        EXPECT_EQ(run.Output, expected);
        EXPECT_EQ(run.Status, 0u);
    }
    EXPECT_EQ(ReadBytes(folder / L"Mirtaz.ini"), Saved);
    EXPECT_FALSE(fs::exists(userFolder_));
}

TEST_F(PlatformFoldersTest, AFolderOfAnotherUsersSendsTheSettingsToTheUsersOwnFolder) {
    // As Program Files: the folder is not the user's, though root (as an administrator) may
    // write it.
    const fs::path folder = temp_.Path() / L"programs";
    const fs::path program = Install(folder);
    if (!mirtaz::testing::GiveToOtherUser(folder)) {
        GTEST_SKIP() << "needs Wine and root to give a folder to another user";
    }
    for (const char* expected : {"0,0,60,0", "0,0,10,2"}) {
        const Finished run = RunProgram(program);
        EXPECT_EQ(run.Output, expected);
        EXPECT_EQ(run.Status, 0u);
    }
    EXPECT_FALSE(fs::exists(folder / L"Mirtaz.ini")) << "nothing left beside the program";
    EXPECT_EQ(ReadBytes(UserFile()), Saved);
}

TEST_F(PlatformFoldersTest, ASettingsFileAnotherUserLeftInTheUsersFolderIsNotTaken) {
    const fs::path folder = temp_.Path() / L"shared";
    const fs::path program = Install(folder);
    const fs::path planted = folder / L"Mirtaz.ini";
    const std::string plantedText = "[Mode]\r\nDisplaySystem=12\r\n";
    WriteBytes(planted, plantedText);
    if (!mirtaz::testing::GiveToOtherUser(planted)) {
        GTEST_SKIP() << "needs Wine and root to give a file to another user";
    }
    for (const char* expected : {"0,0,60,0", "0,0,10,2"}) {
        const Finished run = RunProgram(program);
        EXPECT_EQ(run.Output, expected) << "the planted base 12 is not read";
        EXPECT_EQ(run.Status, 0u);
    }
    EXPECT_EQ(ReadBytes(planted), plantedText);
    EXPECT_EQ(ReadBytes(UserFile()), Saved) << "the user's choices are where the next start reads";
}

} // namespace
