// The command line that starts the help viewer on Windows, written by the rules that the
// system's parser reads back.
#include "KeyScript.h"
#include "TableRows.h"
#include "ui/SystemLauncher.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

struct LineRow {
    mirtaz::testing::RowSource Source;
    const char* Program;
    std::vector<const char*> Arguments;
    const char* Line;
};

TEST(CommandLine, QuotesEachArgumentSoThatItReadsBackUnchanged) {
    const LineRow rows[] = {
        {MIRTAZ_ROW,
         "hh",
         {R"(C:\Program Files\Mirtaz\Mirtaz.chm)"},
         R"(hh "C:\Program Files\Mirtaz\Mirtaz.chm")"},
        {MIRTAZ_ROW, "hh", {R"(C:\Mirtaz.chm)"}, R"(hh "C:\Mirtaz.chm")"},
        {MIRTAZ_ROW, "hh", {}, "hh"},
        {MIRTAZ_ROW, "hh", {""}, R"(hh "")"},
        {MIRTAZ_ROW, R"(C:\Program Files\x.exe)", {"a"}, R"("C:\Program Files\x.exe" "a")"},
        // Backslashes count only before a quote.
        {MIRTAZ_ROW, "x", {R"(C:\dir\)"}, R"(x "C:\dir\\")"},
        {MIRTAZ_ROW, "x", {R"(say "hi")", R"(a\"b)"}, R"(x "say \"hi\"" "a\\\"b")"},
    };
    ForEachRow(
        rows, [](const LineRow& row) { return row.Line; },
        [](const LineRow& row) {
            std::vector<std::filesystem::path> arguments(row.Arguments.begin(),
                                                         row.Arguments.end());
            EXPECT_EQ(ToUtf8(CommandLine(row.Program, arguments)), row.Line);
        });
}

} // namespace
} // namespace mirtaz::ui
