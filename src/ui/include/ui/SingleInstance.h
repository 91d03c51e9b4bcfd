// The single-instance test: one running copy per user.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
// On Linux the socket also carries a second start's message to the running copy and its answer
// (SecondStart.h), between processes of the same user only.
class SystemInstanceLock final : public InstanceLock {
public:
    SystemInstanceLock();
    ~SystemInstanceLock() override;
    SystemInstanceLock(const SystemInstanceLock&) = delete;
    SystemInstanceLock& operator=(const SystemInstanceLock&) = delete;

    bool Acquire() override;

    // After Acquire refused this copy: sends `message` (at most MaxStartMessage bytes) to the
    // running copy and gives its answer; nothing when no running copy of this user's could be
    // reached (another user holds the lock's name) or none answered within `patience`. Once.
    std::optional<std::string> Tell(std::string_view message, std::chrono::milliseconds patience);
    // After Acquire let this copy run: the descriptor that becomes readable when a second start
    // calls, for InstanceCall::Accept (InstanceCall.h); -1 where there is none (on Windows, or
    // when another user holds the lock's name).
    int CallHandle() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
    struct Runner; // the connection to the running copy
    std::unique_ptr<Runner> runner_;
};

} // namespace mirtaz::ui
