// The single-instance test: one running copy per user.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace mirtaz::ui {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when this copy is now the only one; the claim lasts as long as the object.
    virtual bool Acquire() = 0;
};

// A lock file in the user's runtime folder (the temporary folder where there is none). The
// operating system's lock on it ends with the process, and a file left by a copy that crashed
// is taken over, so a crash never keeps the program from starting.
class LockFileInstance final : public InstanceLock {
public:
    LockFileInstance();
    explicit LockFileInstance(const QString& path);
    bool Acquire() override;

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace mirtaz::ui
