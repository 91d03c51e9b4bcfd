// The help command on Linux: the HTML help beside the program or where an installation put it,
// opened by the desktop's opener; the real launcher starts a program without a shell.
#include "HelpCommand.h"
#include "Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace mirtaz::qt {
namespace {

// A trailing slash does not double the separator, the root folder gives /Mirtaz.html, and quotes,
// spaces and $( ) stay in the path literally.
TEST(PlatformHelpViewer, OpensTheHtmlHelpBesideTheProgram) {
    const struct {
        QString Folder;
        QString File;
    } cases[] = {
        {QStringLiteral("/opt/mirtaz/bin"), QStringLiteral("/opt/mirtaz/bin/Mirtaz.html")},
        {QStringLiteral("/opt/mirtaz/bin/"), QStringLiteral("/opt/mirtaz/bin/Mirtaz.html")},
        {QStringLiteral("/"), QStringLiteral("/Mirtaz.html")},
        {QStringLiteral("/tmp/a \"b\" 'c' $(x)"),
         QStringLiteral("/tmp/a \"b\" 'c' $(x)/Mirtaz.html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        const HelpViewer viewer = PlatformHelpViewer(c.Folder);
        EXPECT_EQ(viewer.Program, QStringLiteral("xdg-open"));
        // Compared as std::string so that a failure prints both paths.
        EXPECT_EQ(viewer.File.toStdString(), c.File.toStdString());
    }
}

// The temporary prefix has bin and share/mirtaz/Mirtaz.html but no help file inside bin, so the
// viewer must take the one under share/mirtaz in bin's parent folder.
TEST(PlatformHelpViewer, FindsTheInstalledHelpWhenNoneIsBesideTheProgram) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/mirtaz")));
    QFile installed(prefix.filePath(QStringLiteral("share/mirtaz/Mirtaz.html")));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();

    EXPECT_EQ(PlatformHelpViewer(prefix.filePath(QStringLiteral("bin"))).File,
              installed.fileName());
}

// The real launcher starts the program itself, without a shell: quotes, spaces and "$(...)"
// in an argument arrive unchanged and run nothing.
TEST(QtProgramLauncher, PassesTheArgumentsUnchangedWithoutAShell) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("args"));
    const QString viewer = dir.filePath(QStringLiteral("viewer"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its argument count and then each argument on a line of its own to a
    // temporary file, then renames it to the record, so the record appears only once it is
    // complete.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                 record.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Were a shell to read this argument, the quotes would be removed and $(touch injected) would
    // make a file named injected.
    const QString argument = QStringLiteral("/tmp/a \"b\" 'c' $(touch injected)/Mirtaz.html");
    QtProgramLauncher launcher;
    ASSERT_TRUE(launcher.StartDetached(viewer, {argument}));
    // StartDetached returns without waiting for the program, so the test polls for the record for
    // up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));

    QFile result(record);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // One argument, arriving character for character as it was given.
    EXPECT_EQ(QString::fromUtf8(result.readAll()), QStringLiteral("1\n") + argument + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("injected")));
}

TEST(QtProgramLauncher, ReportsAProgramThatCannotBeStarted) {
    QtProgramLauncher launcher;
    // A path to no program must make StartDetached return false.
    EXPECT_FALSE(launcher.StartDetached(QStringLiteral("/nonexistent/viewer"), {}));
}

} // namespace
} // namespace mirtaz::qt
