// The single-instance lock between real processes: copies that crash, leave junk, run after
// "su", run with another environment, or share a temporary folder with other users, and a second
// user who holds the lock's name.
#include "ChildProgram.h"
#include "OtherUser.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace mirtaz::ui::testing {
namespace {

namespace fs = std::filesystem;

struct Session {
    std::optional<fs::path> Home;    // HOME
    std::optional<fs::path> Runtime; // XDG_RUNTIME_DIR
    std::optional<std::string> User; // USER
    bool AsOtherUser = false;
};

fs::path AccountHome() {
    const passwd* account = getpwuid(geteuid());
    return account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/'
               ? fs::path(account->pw_dir)
               : fs::path();
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // The lock is the user's whatever the environment says, so copies of the program that this
    // user runs elsewhere would hold it: as root, each test gets a network namespace, and with
    // it an abstract socket namespace, of its own, and a mount namespace in which the account's
    // home folder, where the lock's file lives, is an empty one of the test's.
    SingleInstanceTest() {
        // Copied where every user can run it: the build folder may be in a home folder that
        // others cannot enter, or in the one about to be covered.
        fs::copy_file(mirtaz::testing::PathFromEnvironment("MIRTAZ_INSTANCE_PROBE"), probe_);
        if (CanActAsOtherUser()) {
            isolated_ = unshare(CLONE_NEWNET | CLONE_NEWNS) == 0;
            homeCovered_ = isolated_ && !accountHome_.empty() && accountHome_ != "/" &&
                           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                           mount("none", accountHome_.c_str(), "tmpfs", 0, "mode=0700") == 0;
        }
    }

    ProgramStart Probe(const Session& session, bool hold = false) const {
        ProgramStart start{probe_.string(), {}, {}, {}, session.AsOtherUser};
        if (hold) {
            start.Arguments.push_back("hold");
        }
        start.Environment = {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp_.string(), "LANG=C.UTF-8"};
        if (session.Home) {
            start.Environment.push_back("HOME=" + session.Home->string());
        }
        if (session.Runtime) {
            start.Environment.push_back("XDG_RUNTIME_DIR=" + session.Runtime->string());
        }
        if (session.User) {
            start.Environment.push_back("USER=" + *session.User);
        }
        return start;
    }

    // Runs a copy to its end: "alone" when it may start, "another" when it must not.
    std::string RunOnce(const Session& session) const {
        ChildProgram copy(Probe(session));
        const std::string said = copy.ReadLine();
        const int status = copy.Finish();
        return said + (status == (said == "alone" ? 0 : 3)
                           ? ""
                           : " (status " + std::to_string(status) + ")");
    }

    // The folders where copies keep what they keep: the session's and, when the test has one of
    // its own, the account's home folder.
    std::vector<fs::path> FoldersOf(const Session& session) const {
        std::vector<fs::path> folders;
        for (const auto& folder : {session.Runtime, session.Home}) {
            if (folder) {
                folders.push_back(*folder);
            }
        }
        if (homeCovered_) {
            folders.push_back(accountHome_);
        }
        return folders;
    }

    bool isolated_ = false;
    fs::path accountHome_ = AccountHome();
    bool homeCovered_ = false;
    mirtaz::testing::SharedTempFolder temp_;
    fs::path probe_ = temp_.Folder("bin", 0755) / "mirtaz-instance-probe";
    fs::path tmp_ = temp_.Folder("tmp", 01777);
    Session mine_{temp_.Folder("home", 0700), temp_.Folder("runtime", 0700), "tester"};
};

TEST_F(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstOneDies) {
    ChildProgram first(Probe(mine_, true));
    ASSERT_EQ(first.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(mine_), "another");
    first.Kill();
    EXPECT_EQ(RunOnce(mine_), "alone");
}

TEST_F(SingleInstanceTest, WhateverACrashedCopyLeftBehindDoesNotBlock) {
    if (!homeCovered_) {
        GTEST_SKIP() << "needs root and a mount namespace of private mounts (not in a chroot) to "
                        "give the account a home folder of the test's";
    }
    ChildProgram crashed(Probe(mine_, true));
    ASSERT_EQ(crashed.ReadLine(), "alone");
    std::vector<fs::path> left;
    for (const fs::path& folder : FoldersOf(mine_)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                left.push_back(entry.path());
            }
        }
    }
    ASSERT_FALSE(left.empty());
    crashed.Kill();
    for (const char* junk : {"", "garbage", "1\nMirtaz\nanother-host\n", "\xFF\xFE"}) {
        for (const fs::path& file : left) {
            mirtaz::testing::WriteBytes(file, junk);
        }
        EXPECT_EQ(RunOnce(mine_), "alone") << '"' << junk << '"';
    }
}

TEST_F(SingleInstanceTest, ARuntimeFolderTheUserCannotWriteStillLetsOneCopyStart) {
    // As after "su": XDG_RUNTIME_DIR names the first user's folder.
    Session session = mine_;
    if (CanActAsOtherUser()) {
        session.AsOtherUser = true;
        session.Home = temp_.Folder("other-home", 0700, OtherUid, OtherGid);
    } else {
        chmod(session.Runtime->c_str(), 0500);
    }
    ChildProgram first(Probe(session, true));
    EXPECT_EQ(first.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(session), "another");
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheLockIsInAFolderOfTheUsersOwn) {
    Session session = mine_;
    session.Runtime.reset();
    ChildProgram first(Probe(session, true));
    ASSERT_EQ(first.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(session), "another");
    EXPECT_TRUE(fs::is_empty(tmp_)) << "nothing in the shared temporary folder";
    EXPECT_EQ(first.Finish(), 0);
    if (homeCovered_) {
        EXPECT_TRUE(fs::is_empty(accountHome_ / ".cache" / "Mirtaz"))
            << "a copy that ended leaves no lock file behind";
    }
}

TEST_F(SingleInstanceTest, AFallbackFolderThatIsALinkIsNotUsed) {
    if (!homeCovered_) {
        GTEST_SKIP() << "needs root and a mount namespace of private mounts (not in a chroot) to "
                        "give the account a home folder of the test's";
    }
    Session session = mine_;
    session.Runtime.reset();
    const fs::path elsewhere = temp_.Folder("elsewhere", 0777);
    fs::create_directories(accountHome_ / ".cache");
    fs::create_directory_symlink(elsewhere, accountHome_ / ".cache" / "Mirtaz");
    ChildProgram first(Probe(session, true));
    EXPECT_EQ(first.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(session), "another");
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(SingleInstanceTest, OneUserHasOneLockWhateverTheEnvironmentSays) {
    ChildProgram first(Probe(mine_, true));
    ASSERT_EQ(first.ReadLine(), "alone");
    struct Case {
        const char* Name;
        Session Second;
    };
    const Case cases[] = {
        {"no runtime folder", {mine_.Home, std::nullopt, mine_.User}},
        {"another runtime folder", {mine_.Home, temp_.Folder("runtime2", 0700), mine_.User}},
        {"another home folder", {temp_.Folder("home2", 0700), mine_.Runtime, std::nullopt}},
        {"neither", {temp_.Folder("home3", 0700), std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunOnce(c.Second), "another") << c.Name;
    }
    // Whatever the first copy keeps in its folders, removed while it runs.
    for (const fs::path& folder : FoldersOf(mine_)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(RunOnce(c.Second), "another") << c.Name << ", its files removed";
    }
    EXPECT_EQ(RunOnce(mine_), "another");
}

TEST_F(SingleInstanceTest, AnotherUserHoldingTheLocksNameDoesNotLetTwoCopiesRun) {
    if (!isolated_) {
        GTEST_SKIP() << "needs root to run a process as another user in a network namespace";
    }
    // Another user takes the name the lock of this user would have.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t squatter = fork();
    if (squatter == 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = "mirtaz/instance/" + std::to_string(geteuid());
        name.copy(address.sun_path + 1, name.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool taken = setgid(OtherGid) == 0 && setuid(OtherUid) == 0 &&
                           bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                           listen(fd, 1) == 0;
        const char said = taken ? 'y' : 'n';
        if (write(ready[1], &said, 1) != 1 || !taken) {
            _exit(1);
        }
        pause();
        _exit(0);
    }
    close(ready[1]);
    char said = 0;
    const bool taken = read(ready[0], &said, 1) == 1 && said == 'y';
    close(ready[0]);
    if (!taken) {
        kill(squatter, SIGKILL);
        waitpid(squatter, nullptr, 0);
        FAIL() << "another user could not take the name";
    }
    // Then one copy, whatever HOME, the runtime folder and USER say to each.
    ChildProgram first(Probe(mine_, true));
    EXPECT_EQ(first.ReadLine(), "alone") << "another user's name blocks nobody";
    struct Case {
        const char* Name;
        Session Second;
    };
    const Case cases[] = {
        {"the same session", mine_},
        {"another home folder", {temp_.Folder("home2", 0700), mine_.Runtime, mine_.User}},
        {"no home folder", {std::nullopt, mine_.Runtime, mine_.User}},
        {"another user's home folder",
         {temp_.Folder("other-home", 0700, OtherUid, OtherGid), std::nullopt, "nobody"}},
        {"none of them", {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunOnce(c.Second), "another") << c.Name;
    }
    first.Kill();
    ChildProgram homeless(Probe(cases[2].Second, true));
    EXPECT_EQ(homeless.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(mine_), "another") << "the first copy had no home folder";
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
}

TEST_F(SingleInstanceTest, OtherUsersNeitherShareNorBlockTheLock) {
    if (!CanActAsOtherUser()) {
        GTEST_SKIP() << "needs root to run a copy as another user";
    }
    // No runtime folder and no USER: all that users have in common is the temporary folder.
    Session root{mine_.Home, std::nullopt, std::nullopt, false};
    Session other{temp_.Folder("other-home", 0700, OtherUid, OtherGid), std::nullopt, std::nullopt,
                  true};
    ChildProgram first(Probe(root, true));
    ASSERT_EQ(first.ReadLine(), "alone");
    EXPECT_EQ(RunOnce(other), "alone");
    first.Kill();

    // Another user plants files and links where a lock's name could be guessed.
    other.User = "nobody";
    for (const char* name : {"Mirtaz.lock", "Mirtaz-nobody.lock", "Mirtaz-.lock"}) {
        mirtaz::testing::WriteBytes(tmp_ / name, "planted");
        chmod((tmp_ / name).c_str(), 0644);
    }
    fs::create_symlink(*mine_.Home / "target", tmp_ / "mirtaz.lock");
    EXPECT_EQ(RunOnce(other), "alone");
}

} // namespace
} // namespace mirtaz::ui::testing
