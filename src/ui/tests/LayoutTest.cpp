// The main window's layout against its design, in twips: the panel, the stacking of its labels,
// the keypad's grid and the client area, and which drawn pictures a screen gets.
#include "KeyScript.h"
#include "LayoutPrinters.h"
#include "TableRows.h"
#include "ui/FontFaces.h"
#include "ui/KeyFaces.h"
#include "ui/KeypadLayout.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// Expected design of one panel label. Place is in twips as left, top, width, height, the order the
// height check in the next test relies on.
struct LabelRow {
    mirtaz::testing::RowSource Source;
    const char* Name;
    TwipsRect Place;
    Alignment Align;
    // Font size in points; the face is always the fixed one, as the font check below builds the
    // expected FontChoice with FontFace::Fixed.
    double Points;
    const char16_t* AccessibleName;
    // The caption a default-constructed DisplayState holds for this label, compared as UTF-8.
    const char* DesignText;
};

TEST(Panel, EveryLabelStandsAtItsTwipsWithItsAlignmentAndFont) {
    // Labels are looked up by name, so the rows may come in any order. Their six names are
    // distinct, so the count check that follows makes the table cover every label.
    const LabelRow rows[] = {
        {MIRTAZ_ROW,
         "lblDisp",
         {480, 30, 2940, 360},
         Alignment::Right,
         18,
         u"表示",
         "-123456789012345"},
        {MIRTAZ_ROW, "lblErr", {240, 30, 180, 360}, Alignment::Centre, 18, u"エラー", "E"},
        {MIRTAZ_ROW, "lblPosition", {240, 30, 180, 180}, Alignment::Left, 9, u"小数点位置", "秒"},
        {MIRTAZ_ROW, "lblMode", {240, 210, 180, 180}, Alignment::Left, 9, u"進数", "60"},
        {MIRTAZ_ROW, "lblMemory", {3480, 30, 195, 180}, Alignment::Centre, 9, u"メモリー", "Ｍ"},
        {MIRTAZ_ROW, "lblStatus", {3480, 210, 195, 180}, Alignment::Centre, 9, u"演算", "÷"},
    };
    ASSERT_EQ(std::size(rows), PanelLabels.size());
    // A default-constructed state stands for the design. Each label's Caption is a pointer to a
    // DisplayState member, so `designed.*label.Caption` picks that label's text.
    const DisplayState designed;
    ForEachRow(
        rows, [](const LabelRow& row) { return row.Name; },
        [&](const LabelRow& row) {
            const LabelDesign& label = FindLabel(row.Name);
            EXPECT_EQ(label.Place, row.Place);
            EXPECT_EQ(label.Align, row.Align);
            EXPECT_EQ(label.Font, (FontChoice{FontFace::Fixed, row.Points}));
            EXPECT_EQ(ToUtf8(label.AccessibleName), ToUtf8(row.AccessibleName));
            EXPECT_EQ(ToUtf8(designed.*label.Caption), row.DesignText);
        });
    // The strip spans x 180 to 3750 and y 0 to 420. The widest label, lblMemory, ends at 3480 +
    // 195 = 3675, inside it.
    EXPECT_EQ(DisplayStrip, (TwipsRect{180, 0, 3570, 420}));
    // An unknown name throws rather than yielding a default label.
    EXPECT_THROW(FindLabel("lblTitle"), std::out_of_range);
}

TEST(Panel, OnlyTheErrorMarkLiesAboveTheKeysAndCoversBothIndicators) {
    const LabelDesign& error = FindLabel("lblErr");
    EXPECT_TRUE(error.AboveKeys);
    EXPECT_EQ(&error, &PanelLabels.back()) << "the top of the stack";
    const TwipsRect position = FindLabel("lblPosition").Place;
    const TwipsRect mode = FindLabel("lblMode").Place;
    // The error mark spans both indicators. lblPosition starts at y 30 and lblMode ends at 210 +
    // 180 = 390, so the height is 360, matching lblErr's {240, 30, 180, 360}.
    EXPECT_EQ(error.Place, (TwipsRect{position.Left, position.Top, position.Width,
                                      mode.Bottom() - position.Top}));
    for (const LabelDesign& label : PanelLabels) {
        // AboveKeys is true for exactly one label, the error mark.
        EXPECT_EQ(label.AboveKeys, &label == &error) << label.Name;
        // Every label lies on the strip.
        EXPECT_GE(label.Place.Left, DisplayStrip.Left) << label.Name;
        EXPECT_LE(label.Place.Right(), DisplayStrip.Right()) << label.Name;
        EXPECT_LE(label.Place.Bottom(), DisplayStrip.Bottom()) << label.Name;
    }
    // The display alone carries a tooltip, the error mark alone can hide.
    EXPECT_EQ(FindLabel("lblDisp").ToolTip, &DisplayState::lblDispToolTip);
    EXPECT_EQ(error.Visible, &DisplayState::lblErrVisible);
}

TEST(Panel, TheDisplayHoldsSixteenHalfWidthCharacters) {
    // At 18 points a half-width character of the fixed face is 180 twips wide.
    EXPECT_GE(FindLabel("lblDisp").Place.Width, 16 * 180);
    // Both sizes fit 96 pixels to 72 points: 18 × 96 / 72 = 24 and 9 × 96 / 72 = 12.
    EXPECT_EQ(FontPixels(18), 24);
    EXPECT_EQ(FontPixels(9), 12);
    // Only the first name of each face's list is pinned here.
    EXPECT_EQ(ToUtf8(FaceNames(FontFace::Fixed).front()), "ＭＳ ゴシック");
    EXPECT_EQ(ToUtf8(FaceNames(FontFace::Proportional).front()), "ＭＳ Ｐゴシック");
    EXPECT_EQ(ToUtf8(FaceNames(FontFace::Ui).front()), "MS UI Gothic");
}

// Keys fill 7 columns by 4 rows, indexed row by row: key 19 is column 19 % 7 = 5 and row 19 / 7 =
// 2, so it sits at (2820, 1380). Columns step 540 and rows step 420, so a key of 360 leaves a gap
// of 60 between rows.
TEST(Keypad, KeysStandOnTheirGridOnceLaidOut) {
    const int columns[] = {120, 660, 1200, 1740, 2280, 2820, 3360};
    const int rows[] = {540, 960, 1380, 1800};
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        // A tall key spans two rows: 420 + 360 = 780.
        const bool tall = key == KeyAdd || key == KeyEquals;
        EXPECT_EQ(KeyPlace(key),
                  (TwipsRect{columns[key % 7], rows[key / 7], 480, tall ? 780 : 360}))
            << "key " << key;
        EXPECT_EQ(FaceOf(key).WidthTwips, 480) << "key " << key;
    }
    // The tall keys end level with the bottom row.
    EXPECT_EQ(KeyPlace(KeyAdd).Bottom(), KeyPlace(KeyPoint).Bottom());
    // The right key ends at 3360 + 480 = 3840 and the bottom row at 1800 + 360 = 2160. With a 120
    // margin that gives 3960 × 2280.
    EXPECT_EQ(LaidOutClientSize(), (TwipsSize{3960, 2280}));
    EXPECT_EQ(DesignClientSize, (TwipsSize{4440, 5100}));
    // The design's corners sit 300 twips lower than the laid-out rows, at 840 against 540.
    EXPECT_EQ(DesignKeyCorner(0), (TwipsPoint{120, 840}));
    EXPECT_EQ(DesignKeyCorner(KeyPoint), (TwipsPoint{120 + 540 * 4, 840 + 420 * 3}));
}

struct ScaleRow {
    mirtaz::testing::RowSource Source;
    double Ratio;
    int Scale;
    // Sizes scale from 480 × 360 twips at 15 twips a pixel, which gives 32 × 24 at ratio 1.
    PixelSize Key;  // key 0 in device pixels
    PixelSize Tall; // key 19
};

// The set is the ratio rounded up, capped at 3: 1.25 takes 2, and 4 still takes 3. A ratio a hair
// above 2, as in 2.0000001, keeps the 2x set. Picture sizes follow the ratio itself, not the set:
// at 1.25 the tall key is 52 × 1.25 = 65 pixels high.
TEST(Keypad, AScreenGetsTheNearestDrawnSetAtOrAboveItsRatio) {
    const ScaleRow rows[] = {
        {MIRTAZ_ROW, 0.5, 1, {16, 12}, {16, 26}},        {MIRTAZ_ROW, 1, 1, {32, 24}, {32, 52}},
        {MIRTAZ_ROW, 1.25, 2, {40, 30}, {40, 65}},       {MIRTAZ_ROW, 1.5, 2, {48, 36}, {48, 78}},
        {MIRTAZ_ROW, 2.0000001, 2, {64, 48}, {64, 104}}, {MIRTAZ_ROW, 2.5, 3, {80, 60}, {80, 130}},
        {MIRTAZ_ROW, 3, 3, {96, 72}, {96, 156}},         {MIRTAZ_ROW, 4, 3, {128, 96}, {128, 208}},
    };
    ForEachRow(
        rows, [](const ScaleRow& row) { return "ratio " + std::to_string(row.Ratio); },
        [](const ScaleRow& row) {
            EXPECT_EQ(KeyPictureScale(row.Ratio), row.Scale);
            EXPECT_EQ(KeyPictureSize(0, row.Ratio), row.Key);
            EXPECT_EQ(KeyPictureSize(KeyAdd, row.Ratio), row.Tall);
        });
    // The pressed flag picks the prefix "on" or "off". The key is written in two digits, and "@Nx"
    // is added only above scale 1.
    EXPECT_EQ(KeyPictureFile(7, false, 1), "off_07.png");
    EXPECT_EQ(KeyPictureFile(19, true, 2), "on_19@2x.png");
    EXPECT_EQ(KeyPictureFile(25, false, 3), "off_25@3x.png");
}

} // namespace
} // namespace mirtaz::ui
