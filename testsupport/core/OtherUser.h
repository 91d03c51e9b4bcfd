// Other users for a test (POSIX): running part of a test as a second user, and a temporary
// folder that every user can reach, with folders of a chosen owner and mode in it. Only root can
// switch users, so tests that need one are skipped otherwise.
#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirtaz::testing {

// The unprivileged account that every Linux system has.
inline constexpr uid_t OtherUid = 65534;
inline constexpr gid_t OtherGid = 65534;
// A third user, with no account: uids need none to own files or run processes.
inline constexpr uid_t ThirdUid = 65533;

inline bool CanActAsOtherUser() {
    return geteuid() == 0;
}

// Runs `body` in a child process as `uid`/`gid` (as the test's own user when `uid` is the
// current one) and returns what it returned, or -1 when the child could not switch or did not
// end normally.
inline int RunAs(uid_t uid, gid_t gid, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (uid != geteuid() &&
            (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) {
            _exit(255);
        }
        _exit(body() & 0xFF);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A temporary folder open to every user, so that a program run as another user can reach what
// the test puts in it.
class SharedTempFolder : public TempFolder {
public:
    SharedTempFolder() { chmod(Path().c_str(), 0755); }

    // A folder in it with the owner and mode given; empty when they could not be set.
    std::filesystem::path Folder(const std::string& name, mode_t mode, uid_t uid = geteuid(),
                                 gid_t gid = getegid()) const {
        const std::filesystem::path folder = Path() / name;
        std::filesystem::create_directories(folder);
        if (chown(folder.c_str(), uid, gid) != 0 || chmod(folder.c_str(), mode) != 0) {
            return {};
        }
        return folder;
    }
};

} // namespace mirtaz::testing
