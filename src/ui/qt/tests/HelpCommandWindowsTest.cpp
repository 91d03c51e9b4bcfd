// The help command on Windows: "hh" on the compiled help beside the program.
#include "HelpCommand.h"

#include <gtest/gtest.h>

namespace mirtaz::qt {
namespace {

// Forward slashes in the folder turn into backslashes, a root folder does not double the
// separator, and the viewer is always hh.
TEST(PlatformHelpViewer, OpensTheCompiledHelpBesideTheProgram) {
    const struct {
        QString Folder;
        QString File;
    } cases[] = {
        {QStringLiteral("C:\\Program Files\\Mirtaz"),
         QStringLiteral("C:\\Program Files\\Mirtaz\\Mirtaz.chm")},
        {QStringLiteral("C:/Tools/Mirtaz"), QStringLiteral("C:\\Tools\\Mirtaz\\Mirtaz.chm")},
        {QStringLiteral("C:\\"), QStringLiteral("C:\\Mirtaz.chm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        const HelpViewer viewer = PlatformHelpViewer(c.Folder);
        EXPECT_EQ(viewer.Program, QStringLiteral("hh"));
        EXPECT_EQ(viewer.File.toStdString(), c.File.toStdString());
    }
}

} // namespace
} // namespace mirtaz::qt
