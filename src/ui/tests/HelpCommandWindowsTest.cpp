// The help target on Windows: "hh" on the compiled help beside the program.
#include "KeyScript.h"
#include "TableRows.h"
#include "ui/HelpCommand.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// Folder is the wide program folder; File is the expected help path in UTF-8.
struct ViewerRow {
    mirtaz::testing::RowSource Source;
    const wchar_t* Folder;
    const char* File;
};

TEST(PlatformHelpViewer, OpensTheCompiledHelpBesideTheProgram) {
    // Forward slashes come back as backslashes, a root folder gets no second separator, and a
    // network share with a non-ASCII name keeps that name.
    const ViewerRow rows[] = {
        {MIRTAZ_ROW, LR"(C:\Program Files\Mirtaz)", R"(C:\Program Files\Mirtaz\Mirtaz.chm)"},
        {MIRTAZ_ROW, L"C:/Tools/Mirtaz", R"(C:\Tools\Mirtaz\Mirtaz.chm)"},
        {MIRTAZ_ROW, LR"(C:\)", R"(C:\Mirtaz.chm)"},
        {MIRTAZ_ROW, LR"(\\server\share\ミルタズ)", R"(\\server\share\ミルタズ\Mirtaz.chm)"},
    };
    ForEachRow(
        rows, [](const ViewerRow& row) { return row.File; },
        [](const ViewerRow& row) {
            const HelpViewer viewer = PlatformHelpViewer(row.Folder);
            EXPECT_EQ(viewer.Program, L"hh");
            // The path goes through UTF-16 to UTF-8 so that non-ASCII names compare with the
            // narrow literal.
            EXPECT_EQ(ToUtf8(viewer.File.u16string()), row.File);
        });
}

} // namespace
} // namespace mirtaz::ui
