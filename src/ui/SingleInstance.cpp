#include "ui/SingleInstance.h"

#include <QDir>
#include <QFileInfo>

namespace mirtaz::ui {

namespace {

QString DefaultLockPath() {
#ifdef Q_OS_WIN
    // The temporary folder is the user's own.
    const QString folder = QDir::tempPath();
    const QString user = qEnvironmentVariable("USERNAME");
#else
    // XDG_RUNTIME_DIR is private to the user; asked through QStandardPaths, Qt would warn on
    // the console when it is unset.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::tempPath();
    }
    const QString user = qEnvironmentVariable("USER");
#endif
    return QDir(folder).filePath(QStringLiteral("Mirtaz-%1.lock").arg(user));
}

} // namespace

LockFileInstance::LockFileInstance() : LockFileInstance(DefaultLockPath()) {}

LockFileInstance::LockFileInstance(const QString& path) : lock_(std::make_unique<QLockFile>(path)) {
    // A running copy's lock is never stale, however old: only a dead owner frees it.
    lock_->setStaleLockTime(0);
}

bool LockFileInstance::Acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

} // namespace mirtaz::ui
