// The help command on every platform: it starts the platform's viewer as a program with the help
// file as its one argument, and it closes the About window. Each platform's viewer and file are
// tested in HelpCommandPosixTest.cpp and HelpCommandWindowsTest.cpp.
#include "HelpCommand.h"
#include "CommandsTestSupport.h"

#include <gtest/gtest.h>

namespace mirtaz::qt {
namespace {

using testing::RecordingLauncher;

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

} // namespace
} // namespace mirtaz::qt
