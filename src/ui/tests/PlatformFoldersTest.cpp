// Where the real program finds its settings: a program folder named in a legacy encoding, the
// user's folder under the XDG rules, a program folder of the system's that root ran the program
// from, and a program folder of the user's where another user may plant a settings file.
#include "ChildProgram.h"
#include "OtherUser.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <pwd.h>
#include <sys/stat.h>

namespace mirtaz::ui::testing {
namespace {

namespace fs = std::filesystem;

class PlatformFoldersTest : public ::testing::Test {
protected:
    // The probe copied into `folder`, as a user unpacks the program wherever it likes, the
    // folder given to `uid`.
    fs::path InstallProbe(const fs::path& folder, uid_t uid = geteuid(), gid_t gid = getegid()) {
        fs::create_directories(folder);
        const fs::path program = folder / "mirtaz";
        fs::copy_file(mirtaz::testing::PathFromEnvironment("MIRTAZ_SETTINGS_PROBE"), program);
        if (chown(folder.c_str(), uid, gid) != 0) {
            ADD_FAILURE() << "cannot give " << folder << " to " << uid;
        }
        return program;
    }

    ProgramStart Probe(const fs::path& program, const std::string& configHome,
                       const fs::path& workingFolder = {}) const {
        return {program.string(),
                {},
                {"PATH=/usr/bin:/bin", "HOME=" + home_.string(), "XDG_CONFIG_HOME=" + configHome,
                 "LANG=C.UTF-8", "QT_QPA_PLATFORM=offscreen"},
                workingFolder.string(),
                false};
    }

    mirtaz::testing::SharedTempFolder temp_;
    fs::path home_ = temp_.Folder("home", 0700);
};

TEST_F(PlatformFoldersTest, AProgramFolderNamedInShiftJisKeepsItsSettingsFile) {
    // "ミルタズ" in Shift_JIS, as a Windows archive unpacks on Linux: not valid UTF-8.
    const fs::path folder = temp_.Path() / "\x83\x7E\x83\x8B\x83\x5E\x83\x59";
    // A portable copy is one in a folder of the user's own: for root, only its home folder is
    // that, so root tries this as another user.
    const bool asOther = CanActAsOtherUser();
    const fs::path program =
        InstallProbe(folder, asOther ? OtherUid : geteuid(), asOther ? OtherGid : getegid());
    mirtaz::testing::WriteBytes(folder / "Mirtaz.ini", "[Mode]\r\nDisplaySystem=12\r\n");
    const fs::path config = temp_.Path() / "config";

    ProgramStart start = Probe(program, config.string());
    start.AsOtherUser = asOther;
    if (asOther) {
        chown((folder / "Mirtaz.ini").c_str(), OtherUid, OtherGid);
    }
    ChildProgram run(start);
    EXPECT_EQ(run.ReadLine(), "0,0,12,0") << "the file in the program folder was read";
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(mirtaz::testing::ReadBytes(folder / "Mirtaz.ini"),
              "[Mode]\r\nDisplaySystem=10\r\nPointPosition=2\r\n"
              "[Window]\r\nTop=0\r\nLeft=0\r\n");
    EXPECT_FALSE(fs::exists(config)) << "no settings file of the user's was written";
}

TEST_F(PlatformFoldersTest, ARelativeConfigHomeIsIgnored) {
    const fs::path program = InstallProbe(temp_.Path() / "bin");
    // A folder in the way of the program folder's file sends the save to the user's folder.
    fs::create_directory(temp_.Path() / "bin" / "Mirtaz.ini");
    const fs::path work = temp_.Folder("work", 0755);

    ChildProgram run(Probe(program, "relative/config", work));
    EXPECT_EQ(run.ReadLine(), "0,0,60,0");
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_FALSE(fs::exists(work / "relative")) << "nothing under the working folder";
    EXPECT_TRUE(fs::exists(home_ / ".config" / "Mirtaz" / "Mirtaz.ini"));
}

fs::path AccountHome(uid_t uid) {
    const passwd* account = getpwuid(uid);
    return account != nullptr && account->pw_dir != nullptr ? fs::path(account->pw_dir)
                                                            : fs::path();
}

struct Owned {
    uid_t Uid = 0;
    std::string Text;
};

Owned Read(const fs::path& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? Owned{st.st_uid, mirtaz::testing::ReadBytes(file)}
                                        : Owned{};
}

TEST_F(PlatformFoldersTest, OneRunAsRootDoesNotFreezeAnotherUsersSettings) {
    if (!CanActAsOtherUser()) {
        GTEST_SKIP() << "needs root to run the program as root and as another user";
    }
    // A mount namespace whose mounts stay in it; not where "/" is no mount point (a chroot).
    if (std::system("unshare --mount --propagation private true 2>/dev/null") != 0) {
        GTEST_SKIP() << "cannot make a mount namespace of private mounts";
    }
    const fs::path rootHome = AccountHome(0);
    const fs::path userHome = temp_.Folder("user-home", 0700, OtherUid, OtherGid);
    const fs::path userFile = userHome / ".config" / "Mirtaz" / "Mirtaz.ini";
    struct Case {
        const char* Name;
        bool FolderTakesFiles; // else root's run would be sent on to a user folder
    };
    for (const Case c : {Case{"a program folder root can write", true},
                         Case{"a program folder that takes no file", false}}) {
        // An installation: the program in a folder of root's, mode 0755.
        const fs::path system =
            temp_.Path() / (std::string("system-") + (c.FolderTakesFiles ? "1" : "2"));
        const fs::path program = InstallProbe(system, 0, 0);
        chmod(system.c_str(), 0755);
        if (!c.FolderTakesFiles) {
            fs::create_directory(system / "Mirtaz.ini");
        }
        fs::remove_all(userHome / ".config");
        fs::create_directories(userFile.parent_path());
        mirtaz::testing::WriteBytes(userFile, "[Mode]\r\nDisplaySystem=12\r\n");
        for (const fs::path& p : {userHome / ".config", userFile.parent_path(), userFile}) {
            chown(p.c_str(), OtherUid, OtherGid);
        }

        // "sudo mirtaz": HOME still names the user's folder. Root's own home is covered by an
        // empty one for the run, which prints what root's settings file then holds.
        ProgramStart asRoot{
            "/usr/bin/unshare",
            {"--mount", "--propagation", "private", "sh", "-c",
             "mount -t tmpfs none \"$1\" || exit 9; \"$2\"; s=$?; "
             "tr -d '\\r' < \"$1/.config/Mirtaz/Mirtaz.ini\" | tr '\\n' ' '; echo; exit $s",
             "sh", rootHome.string(), program.string()},
            {"PATH=/usr/bin:/bin", "HOME=" + userHome.string(), "LANG=C.UTF-8",
             "QT_QPA_PLATFORM=offscreen"},
            {},
            false};
        ChildProgram root(asRoot);
        const std::string rootRead = root.ReadLine();
        const std::string rootFile = root.ReadLine();
        const int rootStatus = root.Finish();
        if (rootStatus == 9 || rootHome.empty()) {
            GTEST_SKIP() << "cannot cover root's home folder for the run";
        }
        EXPECT_EQ(rootRead, "0,0,60,0") << c.Name << ": root reads its own settings";
        EXPECT_EQ(rootStatus, 0) << c.Name;
        EXPECT_EQ(rootFile, "[Window] Top=0 Left=0 [Mode] DisplaySystem=10 PointPosition=2 ")
            << c.Name << ": root's settings went to root's home";
        EXPECT_EQ(fs::is_directory(system / "Mirtaz.ini") ? 2 : 1,
                  std::distance(fs::directory_iterator(system), fs::directory_iterator()))
            << c.Name << ": nothing appeared beside the program";
        const Owned user = Read(userFile);
        EXPECT_EQ(user.Uid, OtherUid) << c.Name;
        EXPECT_EQ(user.Text, "[Mode]\r\nDisplaySystem=12\r\n") << c.Name;

        // The user, twice: the own file is read, and what the first run saved the second reads.
        ProgramStart asUser{program.string(),
                            {},
                            {"PATH=/usr/bin:/bin", "HOME=" + userHome.string(), "LANG=C.UTF-8",
                             "QT_QPA_PLATFORM=offscreen"},
                            {},
                            true};
        for (const char* expected : {"0,0,12,0", "0,0,10,2"}) {
            ChildProgram run(asUser);
            EXPECT_EQ(run.ReadLine(), expected) << c.Name;
            EXPECT_EQ(run.Finish(), 0) << c.Name << ": the user's save succeeded";
        }
        EXPECT_EQ(Read(userFile).Uid, OtherUid) << c.Name;
    }
}

TEST_F(PlatformFoldersTest, ASettingsFileAnotherUserPlantedBesideTheProgramIsLeftAlone) {
    if (!CanActAsOtherUser()) {
        GTEST_SKIP() << "needs root to act as two other users";
    }
    using mirtaz::testing::RunAs;
    using mirtaz::testing::ThirdUid;
    // The user unpacked the program into a folder of the user's own that others may write to;
    // a third user plants a settings file, or a link to one of theirs, beside it.
    const std::string planted = "[Mode]\r\nDisplaySystem=12\r\n";
    struct Case {
        const char* Name;
        mode_t Mode;
        bool Link;
    };
    const Case cases[] = {
        {"a file in a folder of mode 0777", 0777, false},
        {"a link in a folder of mode 0777", 0777, true},
        {"a file in a folder of mode 1777", 01777, false},
        {"a link in a folder of mode 1777", 01777, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string tag = std::to_string(++n);
        const fs::path folder = temp_.Path() / ("program-" + tag);
        const fs::path program = InstallProbe(folder, OtherUid, OtherGid);
        chmod(folder.c_str(), c.Mode);
        const fs::path theirs = temp_.Folder("theirs-" + tag, 0755, ThirdUid, OtherGid);
        const fs::path file = folder / "Mirtaz.ini";
        const fs::path target = c.Link ? theirs / "Mirtaz.ini" : file;
        ASSERT_EQ(RunAs(ThirdUid, OtherGid,
                        [&] {
                            mirtaz::testing::WriteBytes(target, planted);
                            return c.Link ? symlink(target.c_str(), file.c_str()) : 0;
                        }),
                  0)
            << c.Name;
        const fs::path home = temp_.Folder("user-home-" + tag, 0700, OtherUid, OtherGid);

        // The user, twice: what the first run saved, the second reads.
        const ProgramStart asUser{program.string(),
                                  {},
                                  {"PATH=/usr/bin:/bin", "HOME=" + home.string(), "LANG=C.UTF-8",
                                   "QT_QPA_PLATFORM=offscreen"},
                                  {},
                                  true};
        for (const char* expected : {"0,0,60,0", "0,0,10,2"}) {
            ChildProgram run(asUser);
            EXPECT_EQ(run.ReadLine(), expected) << c.Name;
            EXPECT_EQ(run.Finish(), 0) << c.Name << ": the user's save succeeded";
        }
        EXPECT_EQ(Read(home / ".config" / "Mirtaz" / "Mirtaz.ini").Uid, OtherUid) << c.Name;
        const Owned left = Read(target);
        EXPECT_EQ(left.Uid, ThirdUid) << c.Name;
        EXPECT_EQ(left.Text, planted) << c.Name;
        EXPECT_EQ(c.Link, fs::is_symlink(file)) << c.Name;
    }
}

} // namespace
} // namespace mirtaz::ui::testing
