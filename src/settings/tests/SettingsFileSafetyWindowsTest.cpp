// Saving the settings file on Windows when it is not simply the user's own writable file in the
// user's own writable folder: names taken first, stale staging files, other users' files, folders
// that take no new name, files with other names, and the file's access list. Run under Wine,
// which arranges with Unix commands what a second Windows user would.
#include "settings/Settings.h"

#include "SettingsFolderTest.h"
#include "UnixUnderWine.h"

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mirtaz {
namespace {

namespace fs = std::filesystem;
using testing::NewFile;
using testing::NewSettings;
using testing::ReadBytes;
using testing::WriteBytes;

// Sorted, so the result can be compared with a fixed list.
std::vector<std::wstring> Names(const fs::path& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().wstring());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An open file that no one else may open, as a running copy holds the file it is writing.
HANDLE HeldOpen(const fs::path& file) {
    // A share mode of 0 stops any other open while the handle lives; CREATE_ALWAYS creates the
    // file or empties it. INVALID_HANDLE_VALUE on failure.
    return CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The info stays zeroed when the file cannot be opened. The tests use nFileIndexLow to tell
// whether the path still names the same file.
BY_HANDLE_FILE_INFORMATION FileInfo(const fs::path& file) {
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE h = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    return info;
}

class SettingsFileSafetyWindowsTest : public testing::SettingsFolderTest {
protected:
    // The program folder is replaced by one whose name needs wide characters, so every path has to
    // survive outside the ANSI code page.
    SettingsFileSafetyWindowsTest() {
        // A folder named in Japanese, as a user's folder often is.
        folders_.Program = temp_.Path() / L"プログラム";
        fs::create_directories(folders_.Program);
    }

    bool Save() const { return SaveSettings(folders_, NewSettings, std::nullopt); }

    const std::string before_ = "[Window]\r\nTop=5\r\n";
};

// "Mirtaz.ini.new" is taken first, by a folder in one round and by a file held open in the other.
// The save must still write the whole new file and leave nothing but the two names.
TEST_F(SettingsFileSafetyWindowsTest, ANameTakenFirstDoesNotStopTheSave) {
    const fs::path guess = ProgramFile().wstring() + L".new";
    struct Plant {
        const char* Name;
        bool Folder; // else a file that its writer holds open
    };
    for (const Plant plant : {Plant{"a folder", true}, Plant{"a file held open", false}}) {
        fs::remove_all(guess);
        WriteBytes(ProgramFile(), before_);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (plant.Folder) {
            fs::create_directory(guess);
        } else {
            held = HeldOpen(guess);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        EXPECT_TRUE(Save()) << plant.Name;
        EXPECT_EQ(ReadBytes(ProgramFile()), "[Window]\r\nTop=1\r\nLeft=2\r\n[Mode]\r\n"
                                            "DisplaySystem=12\r\nPointPosition=1\r\n")
            << plant.Name;
        EXPECT_EQ(Names(folders_.Program),
                  (std::vector<std::wstring>{L"Mirtaz.ini", L"Mirtaz.ini.new"}))
            << plant.Name;
        CloseHandle(held);
    }
}

// Only a file in the staging form, of the user's own and not held open, is removed. The held-open
// file, the folder and "notes.new" (not the staging form) stay. The other user's file stays only
// when it could really be given away; otherwise it is the user's own and is removed.
TEST_F(SettingsFileSafetyWindowsTest, ASaveRemovesTheUsersStaleStagingFilesOnly) {
    const std::wstring file = ProgramFile().wstring();
    const fs::path stale = file + L".k3j5v9q0zz81abcd.new";
    const fs::path running = file + L".a1b2c3d4e5f6g7h8.new";
    const fs::path theirs = file + L".theirs0123456789.new";
    const fs::path folder = file + L".folder0123456789.new";
    const fs::path notes = file + L".notes.new";
    for (const fs::path& f : {stale, theirs, notes}) {
        WriteBytes(f, "; left by a save that was killed\r\n");
    }
    fs::create_directory(folder);
    const HANDLE held = HeldOpen(running);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const bool otherUser = testing::GiveToOtherUser(theirs);

    ASSERT_TRUE(Save());
    CloseHandle(held);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "a running copy's file";
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(notes)) << "not a staging name";
    EXPECT_EQ(fs::exists(theirs), otherUser) << "another user's file";
    EXPECT_EQ(ReadBytes(ProgramFile()), NewFile);
    // The skip comes after the checks, so everything else is still checked when no second user is
    // available.
    if (!otherUser) {
        GTEST_SKIP() << "another user's file needs Wine and root to give it away";
    }
}

// Another user's file in the program folder: it is not read, it keeps its bytes, and the save goes
// to the user folder.
TEST_F(SettingsFileSafetyWindowsTest, AnotherUsersFileIsLeftAlone) {
    WriteBytes(ProgramFile(), before_);
    if (!testing::GiveToOtherUser(ProgramFile())) {
        GTEST_SKIP() << "needs Wine and root to give a file to another user";
    }
    EXPECT_EQ(LoadSettings(folders_).WindowTop, 0) << "theirs is not read";
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadBytes(ProgramFile()), before_);
    EXPECT_EQ(Names(folders_.Program), std::vector<std::wstring>{L"Mirtaz.ini"});
    EXPECT_EQ(ReadBytes(UserFile()), NewFile) << "saved in the user's folder";
    EXPECT_EQ(LoadSettings(folders_).DisplaySystem, 12) << "and read from there";
}

// The folder refuses new names, so the save can only rewrite the file in place. That happens only
// when the changed keys come after the large comment. The save is refused when the keys come
// before it, and also when the file has a second name through a hard link, even though that file
// is small.
TEST_F(SettingsFileSafetyWindowsTest, AFolderThatTakesNoNewNameIsSavedInPlaceOnlyWhenThatIsWhole) {
    const std::string keys = "[Window]\r\nTop=12345\r\nLeft=-1234\r\n[Mode]\r\n"
                             "DisplaySystem=10\r\nPointPosition=2\r\n";
    const std::string comment = "; " + std::string(1 << 16, 'c') + "\r\n";
    struct Case {
        const char* Name;
        std::string Before;
        bool OtherName;
        std::string After; // empty: the save is refused and the file kept
    };
    const Case cases[] = {
        {"the four keys after a large comment", comment + keys, false, comment + NewFile},
        {"the four keys before a large comment", keys + comment, false, ""},
        {"a file with another name", keys, true, ""},
    };
    for (const Case& c : cases) {
        fs::remove_all(folders_.Program);
        fs::create_directories(folders_.Program);
        WriteBytes(ProgramFile(), c.Before);
        // The second name is made outside the program folder, so the folder still holds one name.
        const fs::path other = temp_.Path() / "other-name.ini";
        fs::remove(other);
        if (c.OtherName) {
            ASSERT_NE(CreateHardLinkW(other.c_str(), ProgramFile().c_str(), nullptr), 0);
        }
        const BY_HANDLE_FILE_INFORMATION before = FileInfo(ProgramFile());
        bool saved = false;
        {
            // The scope ends before the checks, so the folder takes new names again before
            // anything is compared.
            const testing::ClosedFolder closed(folders_.Program);
            if (!closed.Closed()) {
                GTEST_SKIP() << "needs Wine and root to close a folder to new names";
            }
            saved = Save();
        }
        EXPECT_EQ(saved, !c.After.empty()) << c.Name;
        EXPECT_TRUE(ReadBytes(ProgramFile()) == (c.After.empty() ? c.Before : c.After)) << c.Name;
        const BY_HANDLE_FILE_INFORMATION after = FileInfo(ProgramFile());
        EXPECT_EQ(after.nFileIndexLow, before.nFileIndexLow) << c.Name << ": the same file";
        EXPECT_EQ(Names(folders_.Program), std::vector<std::wstring>{L"Mirtaz.ini"}) << c.Name;
    }
}

// The owner and the access list as SDDL text; empty when the security information cannot be read.
std::wstring AccessList(const fs::path& file) {
    PSECURITY_DESCRIPTOR security = nullptr;
    if (GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &security) != ERROR_SUCCESS) {
        return {};
    }
    LPWSTR text = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(
        security, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &text,
        nullptr);
    std::wstring list = text != nullptr ? text : L"";
    LocalFree(text);
    LocalFree(security);
    return list;
}

// The current user's SID as text, from the process token; empty when the token cannot be queried.
std::wstring UserSidText() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    alignas(TOKEN_USER) BYTE buffer[256];
    DWORD size = 0;
    LPWSTR text = nullptr;
    if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) != 0) {
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text);
    }
    CloseHandle(token);
    std::wstring sid = text != nullptr ? text : L"";
    LocalFree(text);
    return sid;
}

TEST_F(SettingsFileSafetyWindowsTest, TheOwnerAndTheAccessListSurviveASave) {
    WriteBytes(ProgramFile(), before_);
    const std::wstring given = AccessList(ProgramFile());
    // Protected from the folder's entries, and only the user and the system may use the file.
    const std::wstring user = UserSidText();
    // "D:P" is a protected DACL; each "(A;;FA;;;...)" grants full access, one to SYSTEM (SY) and
    // one to the user.
    const std::wstring wanted = L"D:P(A;;FA;;;SY)(A;;FA;;;" + user + L")";
    PSECURITY_DESCRIPTOR security = nullptr;
    ASSERT_NE(ConvertStringSecurityDescriptorToSecurityDescriptorW(wanted.c_str(), SDDL_REVISION_1,
                                                                   &security, nullptr),
              0);
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL access = nullptr;
    // access points into security, which is why it is freed only after SetNamedSecurityInfoW has
    // used it.
    GetSecurityDescriptorDacl(security, &present, &access, &defaulted);
    const DWORD set =
        SetNamedSecurityInfoW(const_cast<wchar_t*>(ProgramFile().c_str()), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, access, nullptr);
    LocalFree(security);
    // Wine keeps what its Unix permissions can say of it.
    const std::wstring list = AccessList(ProgramFile());
    // The test is skipped when the list could not be set or did not change, because the save would
    // then have nothing of its own to keep.
    if (set != ERROR_SUCCESS || list == given) {
        GTEST_SKIP() << "no access list of the file's own is kept here (Wine keeps Unix "
                        "permissions alone)";
    }
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadBytes(ProgramFile()), NewFile);
    const std::wstring after = AccessList(ProgramFile());
    EXPECT_TRUE(after == list) << "the owner and access list as they were: "
                               << testing::Shown(std::u16string(list.begin(), list.end()))
                               << ", now "
                               << testing::Shown(std::u16string(after.begin(), after.end()));
}

} // namespace
} // namespace mirtaz
