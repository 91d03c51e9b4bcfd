// The About window's texts and layout.
#include "ui/AboutContent.h"
#include "KeyScript.h"
#include "LayoutPrinters.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// Splits on CR LF only, so n pairs give n + 1 pieces and a lone line feed stays inside a piece.
// For example, u"a\r\nb" gives {"a", "b"}, u"a\r\n" gives {"a", ""}, and u"" gives {""}.
std::vector<std::u16string> LinesOf(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(AboutContent, TheVersionLineAndTheCaption) {
    EXPECT_EQ(ToUtf8(AboutVersionLine()), "Ver. 3.13.38 - 2008/01/21");
    EXPECT_EQ(ToUtf8(AboutCaption), "ミルタズ バージョン情報");
    EXPECT_EQ(ToUtf8(AboutTitle), "ミルタズ");
    EXPECT_EQ(ToUtf8(AboutTitleKana), "Mirtaz");
    EXPECT_EQ(ToUtf8(AboutOk), "OK");
}

TEST(AboutContent, TheCommentHasSevenLinesFromTheVersionInformation) {
    const std::u16string comment = AboutCommentText();
    EXPECT_FALSE(comment.ends_with(u'\n'));
    const std::vector<std::u16string> lines = LinesOf(comment);
    ASSERT_EQ(lines.size(), 7u) << "six CR LF pairs";
    EXPECT_EQ(ToUtf8(lines[0]), "Copyright (C) 2008 Mirtaz Project");
    EXPECT_EQ(ToUtf8(lines[1]), "Mirtaz Project");
    EXPECT_TRUE(lines[2].empty());
    EXPECT_FALSE(lines[3].empty());
    EXPECT_TRUE(lines[4].empty());
    EXPECT_EQ(ToUtf8(lines[5]), "連絡先");
    EXPECT_EQ(std::count(lines[6].begin(), lines[6].end(), u' '), 1)
        << "name and address, one space between";
    // The first line feed must sit right after the first CR, one position past the start of the
    // first CR LF.
    EXPECT_EQ(comment.find(u'\n'), comment.find(u"\r\n") + 1) << "no lone line feed";
}

TEST(AboutContent, TheTextsFollowTheVersionInformationGiven) {
    EXPECT_EQ(BuiltVersion(),
              (VersionFields{3, 13, 38, u"Copyright (C) 2008 Mirtaz Project", u"Mirtaz Project"}));
    const VersionFields read{4, 2, 7, u"(C) 2024 誰か", u""};
    // Only the numbers come from the fields given; the date part of the version line stays the
    // same.
    EXPECT_EQ(ToUtf8(AboutVersionLine(read)), "Ver. 4.2.7 - 2008/01/21") << "the date is fixed";
    const std::vector<std::u16string> lines = LinesOf(AboutCommentText(read));
    ASSERT_EQ(lines.size(), 7u) << "an empty field keeps its line";
    EXPECT_EQ(ToUtf8(lines[0]), "(C) 2024 誰か");
    EXPECT_TRUE(lines[1].empty());
    EXPECT_EQ(ToUtf8(lines[5]), "連絡先");
}

// One expected About element: the design member it checks, the name it must carry, its place in
// twips and its font.
struct AboutRow {
    mirtaz::testing::RowSource Source;
    const AboutElement* Element;
    const char* Name;
    TwipsRect Place;
    FontChoice Font;
};

TEST(AboutContent, ElementsLieWhereTheDesignPutsThem) {
    const AboutDesign& design = AboutLayout;
    using F = FontFace;
    // The icon and the OK button expect a default FontChoice.
    const AboutRow rows[] = {
        {MIRTAZ_ROW, &design.Title, "lblTitle", {210, 240, 2040, 405}, {F::Proportional, 20.25}},
        {MIRTAZ_ROW,
         &design.TitleKana,
         "lblTitleKana",
         {2340, 420, 690, 240},
         {F::Proportional, 12}},
        {MIRTAZ_ROW, &design.Icon, "picIcon", {4320, 240, 480, 480}, {}},
        {MIRTAZ_ROW, &design.Comment, "txtComment", {210, 780, 4620, 1470}, {F::Fixed, 9}},
        {MIRTAZ_ROW, &design.Version, "lblVer", {120, 2550, 3360, 195}, {F::Proportional, 9.75}},
        {MIRTAZ_ROW, &design.Ok, "cmdOK", {3540, 2520, 1380, 345}, {}},
    };
    // The first lambda labels each row by its expected name, and the second checks that row
    // against the design.
    ForEachRow(
        rows, [](const AboutRow& row) { return row.Name; },
        [](const AboutRow& row) {
            EXPECT_EQ(row.Element->Name, row.Name);
            EXPECT_EQ(row.Element->Place, row.Place);
            EXPECT_EQ(row.Element->Font, row.Font);
        });
    // The highlight frame is the shadow frame moved 15 twips right and down, with the same 4890 by
    // 2370 size.
    EXPECT_EQ(AboutLayout.Client, (TwipsSize{5010, 2955}));
    EXPECT_EQ(AboutLayout.ShadowFrame, (TwipsRect{60, 60, 4890, 2370}));
    EXPECT_EQ(AboutLayout.HighlightFrame, (TwipsRect{75, 75, 4890, 2370}));
    // The version line and the button lie below the frame.
    EXPECT_GT(AboutLayout.Version.Place.Top, AboutLayout.HighlightFrame.Bottom());
    // The OK button's top is 2520 twips, so it must lie below the frame's bottom edge.
    EXPECT_GT(AboutLayout.Ok.Place.Top, AboutLayout.HighlightFrame.Bottom());
}

} // namespace
} // namespace mirtaz::ui
