// Saving the settings file in a folder that other users can write to, or through names they
// made: another user's links are never followed, a name they took first does not stop a save,
// and the access the owner gave the file survives the save.
#include "settings/Settings.h"

#include "OtherUser.h"
#include "SettingsFolderTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace mirtaz {
namespace {

namespace fs = std::filesystem;
using testing::NewFile;
using testing::NewSettings;
using testing::OtherGid;
using testing::OtherUid;
using testing::ReadBytes;
using testing::RunAs;
using testing::TempFolder;
using testing::ThirdUid;
using testing::WriteBytes;

using Folders = testing::ChosenFolders;

// The victim is OtherUid; ThirdUid, in the victim's group, plants things.
class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::CanActAsOtherUser()) {
            GTEST_SKIP() << "needs root to act as two other users";
        }
        home_ = Folder("home", OtherUid, 0700);
        profile_ = home_ / ".profile";
        WriteBytes(profile_, "export PATH\n");
        Own(profile_, OtherUid, 0644);
    }

    fs::path Folder(const char* name, uid_t owner, mode_t mode) const {
        const fs::path folder = temp_.Path() / name;
        fs::create_directory(folder);
        Own(folder, owner, mode);
        return folder;
    }

    static void Own(const fs::path& path, uid_t owner, mode_t mode) {
        ASSERT_EQ(lchown(path.c_str(), owner, OtherGid), 0) << path;
        ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
    }

    // 0 when the victim's save succeeded, 1 when it failed.
    int VictimSaves(const fs::path& programFolder) const {
        Folders folders;
        folders.Program = programFolder;
        folders.User = home_ / ".config" / "Mirtaz";
        return RunAs(OtherUid, OtherGid,
                     [&] { return SaveSettings(folders, NewSettings, std::nullopt) ? 0 : 1; });
    }

    TempFolder temp_;
    fs::path home_;
    fs::path profile_;
};

TEST_F(SharedFolderTest, AnotherUsersSymbolicLinkIsNotFollowed) {
    // Group-writable and not sticky: the group may add and remove names.
    const fs::path shared = Folder("shared", OtherUid, 0770);
    const fs::path planted = shared / "Mirtaz.ini";
    ASSERT_EQ(RunAs(ThirdUid, OtherGid, [&] { return symlink(profile_.c_str(), planted.c_str()); }),
              0);
    EXPECT_EQ(VictimSaves(shared), 0) << "saved in the victim's own folder";
    EXPECT_EQ(ReadBytes(home_ / ".config" / "Mirtaz" / "Mirtaz.ini"), NewFile);
    EXPECT_EQ(ReadBytes(profile_), "export PATH\n");
    EXPECT_TRUE(fs::is_symlink(planted));
}

TEST_F(SharedFolderTest, AFileWithAnotherNameIsNotRewrittenInPlace) {
    // The victim cannot write the folder, so the only way to save is to rewrite the file itself.
    const fs::path closed = Folder("closed", ThirdUid, 0755);
    ASSERT_EQ(link(profile_.c_str(), (closed / "Mirtaz.ini").c_str()), 0);
    EXPECT_EQ(VictimSaves(closed), 1);
    EXPECT_EQ(ReadBytes(profile_), "export PATH\n");
}

TEST_F(SharedFolderTest, ANameTakenFirstInASharedStickyFolderDoesNotStopTheSave) {
    const fs::path sticky = Folder("sticky", 0, 01777);
    const fs::path file = sticky / "Mirtaz.ini";
    const fs::path guess = sticky / "Mirtaz.ini.new";
    struct Plant {
        const char* Name;
        int (*Make)(const char* path);
    };
    const Plant plants[] = {
        {"file", [](const char* p) { return close(open(p, O_CREAT | O_WRONLY, 0644)); }},
        {"link", [](const char* p) { return symlink("/nonexistent", p); }},
        {"fifo", [](const char* p) { return mkfifo(p, 0644); }},
    };
    for (const Plant& plant : plants) {
        fs::remove(file);
        fs::remove(guess);
        ASSERT_EQ(RunAs(ThirdUid, OtherGid, [&] { return plant.Make(guess.c_str()); }), 0)
            << plant.Name;
        ASSERT_EQ(RunAs(OtherUid, OtherGid, [&] { return creat(file.c_str(), 0644) >= 0 ? 0 : 1; }),
                  0);
        EXPECT_EQ(VictimSaves(sticky), 0) << plant.Name;
        EXPECT_EQ(ReadBytes(file), NewFile) << plant.Name;
        struct stat st {};
        EXPECT_EQ(lstat(guess.c_str(), &st), 0) << plant.Name;
        EXPECT_EQ(st.st_uid, ThirdUid) << plant.Name;
    }
}

// What `command` prints; empty when it fails.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        for (std::size_t got = 0; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, got);
        }
        if (pclose(pipe) != 0) {
            text.clear();
        }
    }
    return text;
}

TEST_F(SharedFolderTest, TheAccessListAndTheUsersAttributesSurviveASave) {
    const fs::path folder = Folder("own", OtherUid, 0755);
    const fs::path file = folder / "Mirtaz.ini";
    WriteBytes(file, "[Window]\r\nTop=5\r\n");
    Own(file, OtherUid, 0640);
    // The group gets nothing, one named user reads and writes: the mode shows 0660.
    const std::string quoted = "'" + file.string() + "'";
    if (Output("setfacl -m u:" + std::to_string(ThirdUid) + ":rw,g::--- " + quoted +
               " && echo ok") != "ok\n") {
        GTEST_SKIP() << "setfacl is missing or this file system keeps no access lists";
    }
    ASSERT_EQ(setxattr(file.c_str(), "user.origin", "kept", 4, 0), 0);
    const std::string list = Output("getfacl -cnp " + quoted);
    ASSERT_NE(list.find("group::---"), std::string::npos) << list;
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    ASSERT_EQ(before.st_mode & 07777, 0660u);

    EXPECT_EQ(VictimSaves(folder), 0);
    EXPECT_EQ(ReadBytes(file), NewFile);
    EXPECT_EQ(Output("getfacl -cnp " + quoted), list);
    char origin[16] = {};
    EXPECT_EQ(getxattr(file.c_str(), "user.origin", origin, sizeof origin), 4);
    EXPECT_STREQ(origin, "kept");
    // What a member of the group and the named user can do, tried as each of them.
    const auto opens = [&](uid_t uid, int flags) {
        return RunAs(uid, OtherGid, [&] {
            const int fd = open(file.c_str(), flags);
            return fd >= 0 && close(fd) == 0 ? 0 : 1;
        });
    };
    EXPECT_EQ(opens(ThirdUid - 1, O_RDONLY), 1) << "the group reads nothing";
    EXPECT_EQ(opens(ThirdUid, O_RDWR), 0) << "the named user still reads and writes";
}

} // namespace
} // namespace mirtaz
