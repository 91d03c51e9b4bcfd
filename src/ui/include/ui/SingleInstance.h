// The single-instance test: one running copy per user.
#pragma once

#include <memory>

namespace mirtaz::ui {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when this copy may run: it is now the only one, or no lock could be had for a reason
    // other than a running copy (a second window is better than no program). The claim lasts
    // as long as the object.
    virtual bool Acquire() = 0;
};

// A lock that the system releases when its owner ends, however it ends, so that no stale lock
// can exist and nothing a crashed copy left behind can block a start. Each platform has its own
// implementation: on Linux a listening socket in the abstract namespace, named for the user's
// id and nothing the environment says, and an flock on a file in ~/.cache/Mirtaz of the
// account's home folder (not $HOME; the runtime folder /run/user/<uid> for an account without a
// home) that decides when another user has taken that name; on Windows a named mutex in the
// session's namespace, named for the user.
class SystemInstanceLock final : public InstanceLock {
public:
    SystemInstanceLock();
    ~SystemInstanceLock() override;
    SystemInstanceLock(const SystemInstanceLock&) = delete;
    SystemInstanceLock& operator=(const SystemInstanceLock&) = delete;

    bool Acquire() override;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

} // namespace mirtaz::ui
