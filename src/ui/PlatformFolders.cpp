/*
 * The settings folders from Qt's paths, tidied and in the platform's own separators.
 */
#include "ui/PlatformFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace mirtaz::ui {

namespace {

std::filesystem::path ToPath(const QString& folder) {
    // cleanPath drops repeated and trailing separators and resolves "." and "..".
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(folder));
#ifdef Q_OS_WIN
    // Wide characters on Windows, so that names outside the local code page survive; elsewhere
    // toStdString gives UTF-8.
    return std::filesystem::path(native.toStdWString());
#else
    return std::filesystem::path(native.toStdString());
#endif
}

} // namespace

std::filesystem::path PlatformFolders::ProgramFolder() const {
    return ToPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path PlatformFolders::UserConfigFolder() const {
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return ToPath(QDir(base).filePath(QStringLiteral("Mirtaz")));
}

} // namespace mirtaz::ui
