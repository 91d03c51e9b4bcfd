// The help command: which viewer it starts on which file, that it starts it as a program with
// one argument, and that it closes the About window.
#include "ui/HelpCommand.h"
#include "CommandsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using testing::RecordingLauncher;

#ifndef _WIN32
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
        EXPECT_EQ(viewer.File.toStdString(), c.File.toStdString());
    }
}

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
#endif

TEST(ShowHelp, StartsTheViewerWithThePathAsItsOneArgument) {
    RecordingLauncher launcher;
    AboutWindowHolder about;
    const QString folder = QStringLiteral("/tmp/with space");
    ShowHelp(launcher, folder, about);
    ASSERT_EQ(launcher.Started.size(), 1u);
    const HelpViewer viewer = PlatformHelpViewer(folder);
    EXPECT_EQ(launcher.Started[0].first, viewer.Program);
    EXPECT_EQ(launcher.Started[0].second, QStringList{viewer.File});
    EXPECT_FALSE(about.IsOpen());
}

TEST(ShowHelp, ClosesTheAboutWindowAfterStartingTheViewer) {
    RecordingLauncher launcher;
    AboutWindowHolder about;
    about.Show();
    ASSERT_TRUE(about.IsOpen());
    ShowHelp(launcher, QStringLiteral("/opt"), about);
    EXPECT_EQ(launcher.Started.size(), 1u);
    EXPECT_FALSE(about.IsOpen());
}

#ifndef _WIN32
// The real launcher starts the program itself, without a shell: quotes, spaces and "$(...)"
// in an argument arrive unchanged and run nothing.
TEST(QtProgramLauncher, PassesTheArgumentsUnchangedWithoutAShell) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("args"));
    const QString viewer = dir.filePath(QStringLiteral("viewer"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                 record.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString argument = QStringLiteral("/tmp/a \"b\" 'c' $(touch injected)/Mirtaz.html");
    QtProgramLauncher launcher;
    ASSERT_TRUE(launcher.StartDetached(viewer, {argument}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));

    QFile result(record);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(result.readAll()), QStringLiteral("1\n") + argument + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("injected")));
}

TEST(QtProgramLauncher, ReportsAProgramThatCannotBeStarted) {
    QtProgramLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached(QStringLiteral("/nonexistent/viewer"), {}));
}
#endif

} // namespace
} // namespace mirtaz::ui
