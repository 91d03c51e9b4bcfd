// Saving the settings file when it is not simply the user's own writable file in the user's own
// writable folder: links, other users' files, read-only files and folders, large files, and the
// staging files of saves that were killed.
#include "settings/Settings.h"

#include "OtherUser.h"
#include "SettingsFolderTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <string>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
using testing::WriteBytes;

using Folders = testing::ChosenFolders;

// The owner ids of a path and its permission bits (07777 also keeps the setuid, setgid and sticky
// bits); all zeros when lstat fails.
struct Owner {
    uid_t Uid = 0;
    gid_t Gid = 0;
    mode_t Mode = 0;
};

Owner OwnerOf(const fs::path& file) {
    struct stat st {};
    // lstat describes a link itself rather than its target.
    if (lstat(file.c_str(), &st) != 0) {
        return {};
    }
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// Counts every entry in the folder, links and folders included, so that any file a save left
// behind is counted.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class SettingsFileSafetyTest : public testing::SettingsFolderTest {
protected:
    // Top=5 makes it visible whether a load read this file: the default it would otherwise give is
    // 0.
    const std::string before_ = "[Window]\nTop=5\n";
};

// Two rounds. In one, a link in the program folder points to another user's file in that user's
// own folder. In the other, the other user's file sits directly in the program folder. Either way
// the file must not be read, the save must go to the user folder, and the other user's file must
// keep its bytes, owner and mode.
TEST_F(SettingsFileSafetyTest, AnotherUsersFileIsLeftAlone) {
    if (!testing::CanActAsOtherUser()) {
        GTEST_SKIP() << "needs root to give a file to another user";
    }
    const fs::path theirs = temp_.Path() / "theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), OtherUid, OtherGid), 0);
    const fs::path secret = theirs / "secret.ini";
    for (const bool viaLink : {true, false}) {
        const fs::path victim = viaLink ? secret : ProgramFile();
        // Both places are cleared at the start of each round, so the second round does not see the
        // first one's saved file.
        fs::remove(ProgramFile());
        fs::remove_all(folders_.User);
        WriteBytes(victim, before_);
        ASSERT_EQ(chown(victim.c_str(), OtherUid, OtherGid), 0);
        ASSERT_EQ(chmod(victim.c_str(), 0600), 0);
        if (viaLink) {
            fs::create_symlink(victim, ProgramFile());
        }
        EXPECT_EQ(LoadSettings(folders_).WindowTop, 0) << viaLink << ": theirs is not read";
        EXPECT_TRUE(SaveSettings(folders_, NewSettings, std::nullopt)) << viaLink;
        const Owner owner = OwnerOf(victim);
        EXPECT_EQ(owner.Uid, OtherUid) << viaLink;
        EXPECT_EQ(owner.Mode, 0600u) << viaLink;
        EXPECT_EQ(ReadBytes(victim), before_) << viaLink;
        // In the link round the link is still a link; in the other round the program folder's file
        // is still a plain file.
        EXPECT_EQ(viaLink, fs::is_symlink(ProgramFile()));
        EXPECT_EQ(EntriesIn(folders_.Program), 1u) << viaLink;
        EXPECT_EQ(EntriesIn(theirs), 1u) << viaLink;
        EXPECT_EQ(ReadBytes(UserFile()), NewFile) << viaLink << ": saved in the user's folder";
        EXPECT_EQ(LoadSettings(folders_).DisplaySystem, 12) << viaLink << ": and read from there";
    }
}

// A read-only file of the user's own: the save fails instead of writing elsewhere, the file keeps
// its bytes and mode, no second entry appears, and the next load still reads Top=5.
TEST_F(SettingsFileSafetyTest, AFileMadeReadOnlyStaysAsItIs) {
    WriteBytes(ProgramFile(), before_);
    ASSERT_EQ(chmod(ProgramFile().c_str(), 0444), 0);
    EXPECT_FALSE(SaveSettings(folders_, NewSettings, std::nullopt));
    EXPECT_EQ(ReadBytes(ProgramFile()), before_);
    EXPECT_EQ(OwnerOf(ProgramFile()).Mode, 0444u);
    EXPECT_EQ(EntriesIn(folders_.Program), 1u);
    EXPECT_EQ(LoadSettings(folders_).WindowTop, 5);
}

// With the folder at 0555 no new name can be made in it, so the save has to rewrite the existing
// file in place. The same inode, owner and mode afterwards show that this happened.
TEST_F(SettingsFileSafetyTest, AWritableFileInAReadOnlyFolderIsSavedInPlace) {
    // Root writes into any folder, so the save runs as another user where it can.
    const bool asOther = testing::CanActAsOtherUser();
    const uid_t uid = asOther ? OtherUid : geteuid();
    const gid_t gid = asOther ? OtherGid : getegid();
    WriteBytes(ProgramFile(), "; mine\r\n" + before_);
    ASSERT_EQ(chown(ProgramFile().c_str(), uid, gid), 0);
    ASSERT_EQ(chown(folders_.Program.c_str(), uid, gid), 0);
    ASSERT_EQ(chmod(ProgramFile().c_str(), 0640), 0);
    ASSERT_EQ(chmod(folders_.Program.c_str(), 0555), 0);
    struct stat before {};
    ASSERT_EQ(stat(ProgramFile().c_str(), &before), 0);

    // The body's result is mapped to an exit status: 0 for saved, 1 for not saved; RunAs gives -1
    // when the child could not switch users.
    const int saved =
        RunAs(uid, gid, [&] { return SaveSettings(folders_, NewSettings, std::nullopt) ? 0 : 1; });
    // The folder's mode is restored before the ASSERT, because a failing ASSERT ends the test at
    // once.
    chmod(folders_.Program.c_str(), 0755);
    ASSERT_EQ(saved, 0);
    // The LF lines are kept, Top is replaced keeping its "\n", Left is added with CR LF after the
    // section's last key, and the Mode section is appended.
    EXPECT_EQ(ReadBytes(ProgramFile()), "; mine\r\n[Window]\nTop=1\nLeft=2\r\n"
                                        "[Mode]\r\nDisplaySystem=12\r\nPointPosition=1\r\n");
    struct stat st {};
    ASSERT_EQ(stat(ProgramFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, before.st_ino) << "the same file, not a new one";
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(folders_.Program), 1u);
}

// Whether `text` is `whole`, or `whole` followed by blanks (what a rewrite that shortens the
// file leaves when killed before cutting them off).
bool WholeOrPadded(const std::string& text, const std::string& whole) {
    // find_first_not_of starts just past whole, so it returns npos when the rest is empty or all
    // blanks.
    return text.starts_with(whole) &&
           text.find_first_not_of(' ', whole.size()) == std::string::npos;
}

// A root-owned folder keeps the other user from adding names, so the save must rewrite the file in
// place. The save is then killed at 40 points spread over its run, and every outcome must leave
// either the old file or the new one. When the four keys come before 1 MiB of comment, shortening
// them would move that comment, and the save is refused.
TEST_F(SettingsFileSafetyTest, AKilledRewriteInPlaceLeavesTheOldOrTheNewFile) {
    if (!testing::CanActAsOtherUser()) {
        GTEST_SKIP() << "needs root to keep another user out of the folder";
    }
    // Values that get shorter, so that the rest of the file moves.
    const std::string keys = "[Window]\r\nTop=12345\r\nLeft=-1234\r\n[Mode]\r\n"
                             "DisplaySystem=10\r\nPointPosition=2\r\n";
    const std::string newKeys = "[Window]\r\nTop=1\r\nLeft=2\r\n[Mode]\r\n"
                                "DisplaySystem=12\r\nPointPosition=1\r\n";
    const std::string comment = "; " + std::string(1 << 20, 'c') + "\r\n";
    struct Case {
        const char* Name;
        std::string Before;
        std::string After; // empty: the save is refused and the file kept
    };
    const Case cases[] = {
        {"the four keys after a large comment", comment + keys, comment + newKeys},
        {"the four keys before a large comment", keys + comment, ""},
    };
    // Root owns the folder at 0755, so the other user, who runs the save, cannot create a name in
    // it.
    ASSERT_EQ(chown(folders_.Program.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(folders_.Program.c_str(), 0755), 0);
    const auto save = [&] {
        return RunAs(OtherUid, OtherGid,
                     [&] { return SaveSettings(folders_, NewSettings, std::nullopt) ? 0 : 1; });
    };
    const auto restore = [&](const std::string& bytes) {
        WriteBytes(ProgramFile(), bytes);
        // The file is given to the other user, so that user's save may write it.
        chown(ProgramFile().c_str(), OtherUid, OtherGid);
    };
    for (const Case& c : cases) {
        restore(c.Before);
        // One uninterrupted save is timed first, to know the span over which the kills are spread.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(save(), c.After.empty() ? 1 : 0) << c.Name;
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(ReadBytes(ProgramFile()), c.After.empty() ? c.Before : c.After) << c.Name;
        // Kills spread evenly over the time a whole save takes.
        constexpr int Rounds = 40;
        for (int round = 0; round < Rounds; ++round) {
            restore(c.Before);
            const auto begin = std::chrono::steady_clock::now();
            const pid_t child = fork();
            if (child == 0) {
                if (setgroups(0, nullptr) != 0 || setgid(OtherGid) != 0 || setuid(OtherUid) != 0) {
                    _exit(2);
                }
                _exit(SaveSettings(folders_, NewSettings, std::nullopt) ? 0 : 1);
            }
            // Round 0 kills at once; round 39 kills after 39/40 of the measured time.
            const auto wait = took * round / Rounds;
            while (std::chrono::steady_clock::now() - begin < wait) {
            }
            // SIGKILL gives the save no chance to clean up or finish a step.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const std::string now = ReadBytes(ProgramFile());
            // The old bytes are accepted in every case. The new bytes, possibly followed by
            // blanks, are accepted only in the case where the save is allowed.
            EXPECT_TRUE(now == c.Before || (!c.After.empty() && WholeOrPadded(now, c.After)))
                << c.Name << ", killed after " << round << "/" << Rounds
                << " of a save: " << now.substr(now.size() > 200 ? now.size() - 200 : 0);
        }
    }
}

// Names created in a folder and names renamed into it, as the folder's watchers see them.
class FolderEvents {
public:
    // The watch is non-blocking, so Take can stop when no event is queued. Valid checks only the
    // inotify descriptor, not the result of adding the watch.
    explicit FolderEvents(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~FolderEvents() { close(fd_); }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool Valid() const { return fd_ >= 0; }

    // Counts the events so far.
    void Take(int& created, int& renamed) const {
        // The buffer is aligned for the reinterpret_cast below. Each event is a header followed by
        // len bytes of name, which is why at advances by both.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            // A non-blocking read gives -1 when the queue is empty, which ends the count.
            if (got <= 0) {
                return;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                created += (event->mask & IN_CREATE) != 0 ? 1 : 0;
                renamed += (event->mask & IN_MOVED_TO) != 0 ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
};

// Bytes this process has written so far, copies made by the kernel included.
long long BytesWritten() {
    // Reads the "wchar:" line of /proc/self/io; -1 when the file cannot be read or has no such
    // line.
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = -1;
    while (io >> name >> value) {
        if (name == "wchar:") {
            return value;
        }
    }
    return -1;
}

// A 4 MiB file. The save must create exactly one name and rename exactly one into the folder. It
// must also write less than 1.5 times the file's size, which rules out writing the content twice.
TEST_F(SettingsFileSafetyTest, ASaveMakesOneCopyAndOneRename) {
    const std::string large = "; " + std::string(4 << 20, 'c') + "\r\n" + before_;
    WriteBytes(ProgramFile(), large);
    FolderEvents events(folders_.Program);
    ASSERT_TRUE(events.Valid());
    const long long writtenBefore = BytesWritten();
    if (writtenBefore < 0) {
        GTEST_SKIP() << "this system does not count the bytes a process writes";
    }
    ASSERT_TRUE(SaveSettings(folders_, NewSettings, std::nullopt));
    const long long written = BytesWritten() - writtenBefore;
    int created = 0;
    int renamed = 0;
    events.Take(created, renamed);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(renamed, 1);
    EXPECT_LT(written, static_cast<long long>(large.size()) * 3 / 2);
    EXPECT_EQ(LoadSettings(folders_).DisplaySystem, 12);
}

// The names in `folder` that a save's staging file has.
std::set<fs::path> StagingFiles(const fs::path& folder) {
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".new") {
            found.insert(entry.path());
        }
    }
    return found;
}

// Starts a save of `folders` in a process of its own and sends it `signal` once it is writing its
// staging file. Returns its process id, or -1 when it ended before.
pid_t CatchSaveWriting(const Folders& folders, int signal) {
    // The watch is set up before the fork, so the child's first write to its staging file cannot
    // be missed.
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, folders.Program.c_str(), IN_MODIFY);
    const pid_t child = fork();
    if (child == 0) {
        _exit(SaveSettings(folders, NewSettings, std::nullopt) ? 0 : 1);
    }
    bool writing = false;
    alignas(inotify_event) char buffer[4096];
    pollfd ready{watch, POLLIN, 0};
    // Waits at most 10 s for each batch of events and stops at the first change to a ".new" name.
    // A timeout or a poll error ends the loop with writing still false.
    while (!writing && poll(&ready, 1, 10000) == 1) {
        const ssize_t got = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; got > 0 && at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            writing = writing || (event->len > 0 && fs::path(event->name).extension() == ".new");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    if (writing) {
        kill(child, signal);
    }
    // A killed child is reaped here. A child sent SIGSTOP is left stopped for the caller to
    // continue and reap.
    if (!writing || signal == SIGKILL) {
        waitpid(child, nullptr, 0);
    }
    return writing ? child : -1;
}

// Four saves are killed while they are writing. Each of them removes the staging file the one
// before it left, so only the last one's file remains. Two names in the staging form that this
// user's saves did not make are then added: a link, and a file of another user's when running as
// root. A save run while another save is stopped must leave all of these in place.
TEST_F(SettingsFileSafetyTest, ASaveRemovesTheStagingFilesThatKilledSavesLeft) {
    // Large enough that a save is still writing when it is caught.
    WriteBytes(ProgramFile(), "; " + std::string(32 << 20, 'c') + "\r\n" + before_);
    constexpr std::size_t Killed = 4;
    for (std::size_t i = 0; i < Killed; ++i) {
        ASSERT_NE(CatchSaveWriting(folders_, SIGKILL), -1) << "the save ended before it was caught";
    }
    // Each save removed what the one killed before it left.
    const std::set<fs::path> stale = StagingFiles(folders_.Program);
    ASSERT_EQ(stale.size(), 1u);
    // Names like a staging file's that no save of this user's made.
    const fs::path theirs = folders_.Program / "Mirtaz.ini.theirs0123456789.new";
    const fs::path link = folders_.Program / "Mirtaz.ini.link0123456789ab.new";
    fs::create_symlink(ProgramFile(), link);
    const bool asRoot = testing::CanActAsOtherUser();
    if (asRoot) {
        WriteBytes(theirs, "theirs");
        ASSERT_EQ(chown(theirs.c_str(), OtherUid, OtherGid), 0);
    }

    // A save that another copy is still writing, while a later one runs.
    const pid_t writing = CatchSaveWriting(folders_, SIGSTOP);
    ASSERT_NE(writing, -1) << "the save ended before it was caught";
    // The stopped save's file is found by taking away the names already known.
    std::set<fs::path> itsFile = StagingFiles(folders_.Program);
    for (const fs::path& p : stale) {
        itsFile.erase(p);
    }
    itsFile.erase(theirs);
    itsFile.erase(link);
    ASSERT_EQ(itsFile.size(), 1u);

    // With its own ids, RunAs runs the save in a child without switching users.
    EXPECT_EQ(RunAs(geteuid(), getegid(),
                    [&] { return SaveSettings(folders_, NewSettings, std::nullopt) ? 0 : 1; }),
              0);
    std::set<fs::path> left = itsFile;
    left.insert(link);
    if (asRoot) {
        left.insert(theirs);
    }
    // The stale file is gone, because left never held it; the stopped save's file, the link and
    // the other user's file remain.
    EXPECT_EQ(StagingFiles(folders_.Program), left);
    kill(writing, SIGCONT);
    waitpid(writing, nullptr, 0);
    // Once continued, the stopped save finishes and removes its own staging file.
    left.erase(*itsFile.begin());
    EXPECT_EQ(StagingFiles(folders_.Program), left) << "the stopped save cleared up after itself";
    EXPECT_EQ(LoadSettings(folders_).DisplaySystem, 12);
    EXPECT_TRUE(fs::is_symlink(link));
}

} // namespace
} // namespace mirtaz
