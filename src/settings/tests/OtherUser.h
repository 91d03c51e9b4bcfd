// Running part of a test as a second user. Only root can switch users, so tests that need one
// are skipped otherwise.
#pragma once

#include <functional>

#include <grp.h>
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

} // namespace mirtaz::testing
