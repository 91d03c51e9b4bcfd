// What assistive technologies are told of the keys and the display.
#include "ui/Accessible.h"
#include "KeyScript.h"
#include "TableRows.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// A key code, the tooltip-style name it must get and the description expected from KeyDescription.
struct KeyNameRow {
    mirtaz::testing::RowSource Source;
    std::int16_t Key;
    const char* Name;
    const char* Description;
};

// Key7 expects an empty description, and KeyPoint expects a bullet. The loop afterwards also
// covers every key code below KeyCount that the table leaves out.
TEST(KeyFunctionName, IsTheTooltipsTextBeforeTheKeyboardHints) {
    const KeyNameRow rows[] = {
        {MIRTAZ_ROW, KeyToDecimal, "10進数に変換", "10"},
        {MIRTAZ_ROW, Key7, "7", ""},
        {MIRTAZ_ROW, KeySign, "符号入替", "+/-"},
        {MIRTAZ_ROW, KeyEquals, "計算/60進数に変換", "="},
        {MIRTAZ_ROW, KeyReset, "リセット", "AC"},
        {MIRTAZ_ROW, KeySeparator, "度分秒", ":"},
        {MIRTAZ_ROW, KeyPoint, "小数点", "•"},
    };
    ForEachRow(
        rows, [](const KeyNameRow& row) { return "key " + std::to_string(row.Key); },
        [](const KeyNameRow& row) {
            EXPECT_EQ(ToUtf8(KeyFunctionName(row.Key)), row.Name);
            EXPECT_EQ(ToUtf8(KeyDescription(row.Key)), row.Description);
        });
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        EXPECT_FALSE(KeyFunctionName(key).empty()) << "key " << key;
    }
}

// A display state and the text expected from SpokenDisplay for it.
struct SpokenRow {
    mirtaz::testing::RowSource Source;
    const char16_t* Display;
    const char16_t* Error;
    bool ErrorShown;
    const char* Spoken;
};

// When the error mark is shown, the display digits are not spoken and the mark follows the word
// エラー. An empty display with no error gives empty speech.
TEST(SpokenDisplay, IsTheDisplayOrTheNamedErrorMark) {
    const SpokenRow rows[] = {
        {MIRTAZ_ROW, u"1'30'00", u"", false, "1'30'00"},
        {MIRTAZ_ROW, u"8", u"E", true, "エラー E"},
        {MIRTAZ_ROW, u"", u"", false, ""},
    };
    ForEachRow(
        rows, [](const SpokenRow& row) { return row.Spoken; },
        [](const SpokenRow& row) {
            // Only the three fields the row gives are set; the rest keep their defaults.
            DisplayState display;
            display.lblDisp = row.Display;
            display.lblErr = row.Error;
            display.lblErrVisible = row.ErrorShown;
            EXPECT_EQ(ToUtf8(SpokenDisplay(display)), row.Spoken);
        });
}

} // namespace
} // namespace mirtaz::ui
