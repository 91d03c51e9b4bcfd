// The help target on Linux: the HTML help beside the program or where an installation put it,
// opened by the desktop's opener.
#include "FakeServices.h"
#include "RecordingShell.h"
#include "TableRows.h"
#include "TempFolder.h"
#include "ui/CalculatorSession.h"
#include "ui/HelpCommand.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

namespace fs = std::filesystem;
using mirtaz::testing::ForEachRow;

struct ViewerRow {
    mirtaz::testing::RowSource Source;
    const char* Folder;
    const char* File;
};

TEST(PlatformHelpViewer, OpensTheHtmlHelpBesideTheProgram) {
    const ViewerRow rows[] = {
        {MIRTAZ_ROW, "/opt/mirtaz/bin", "/opt/mirtaz/bin/Mirtaz.html"},
        {MIRTAZ_ROW, "/opt/mirtaz/bin/", "/opt/mirtaz/bin/Mirtaz.html"},
        {MIRTAZ_ROW, "/", "/Mirtaz.html"},
        {MIRTAZ_ROW, "/tmp/a \"b\" 'c' $(x)", "/tmp/a \"b\" 'c' $(x)/Mirtaz.html"},
        // A folder named in a legacy encoding keeps its bytes.
        {MIRTAZ_ROW, "/tmp/\x83\x7E\x83\x8B", "/tmp/\x83\x7E\x83\x8B/Mirtaz.html"},
    };
    ForEachRow(
        rows, [](const ViewerRow& row) { return row.Folder; },
        [](const ViewerRow& row) {
            const HelpViewer viewer = PlatformHelpViewer(row.Folder);
            EXPECT_EQ(viewer.Program, "xdg-open");
            EXPECT_EQ(viewer.File.native(), row.File);
        });
}

TEST(PlatformHelpViewer, FindsTheInstalledHelpWhenNoneIsBesideTheProgram) {
    const mirtaz::testing::TempFolder prefix;
    fs::create_directories(prefix.Path() / "bin");
    fs::create_directories(prefix.Path() / "share/mirtaz");
    const fs::path installed = prefix.Path() / "share/mirtaz/Mirtaz.html";
    mirtaz::testing::WriteBytes(installed, "");
    EXPECT_EQ(PlatformHelpViewer(prefix.Path() / "bin").File, installed);
    // The one beside the program comes first.
    mirtaz::testing::WriteBytes(prefix.Path() / "bin/Mirtaz.html", "");
    EXPECT_EQ(PlatformHelpViewer(prefix.Path() / "bin").File, prefix.Path() / "bin/Mirtaz.html");
}

// A program unpacked from a Windows archive into a folder whose name is Shift_JIS, not UTF-8: the
// help command hands the viewer the file system's own bytes (it once stopped the program, failing
// to convert them to UTF-16).
TEST(HelpCommand, AProgramFolderNamedInALegacyEncodingReachesTheViewerUnchanged) {
    class LegacyFolders final : public SettingsFolders {
    public:
        fs::path ProgramFolder() const override { return "/opt/\x83\x7E\x83\x8B"; }
        fs::path UserConfigFolder() const override { return {}; }
    } folders;
    testing::RecordingShell shell;
    testing::RecordingClipboard clipboard;
    testing::RecordingMessages messages;
    testing::RecordingLauncher launcher;
    CalculatorSession session(shell, {clipboard, messages, launcher, folders});
    session.Choose(FindMenuItem("mnuHelp"));
    ASSERT_EQ(launcher.Started.size(), 1u);
    ASSERT_EQ(launcher.Started[0].second.size(), 1u);
    EXPECT_EQ(launcher.Started[0].second[0].native(), "/opt/\x83\x7E\x83\x8B/Mirtaz.html");
}

} // namespace
} // namespace mirtaz::ui
