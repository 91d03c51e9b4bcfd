// What assistive technologies are told of the keys and the display.
#include "ui/Accessible.h"
#include "KeyScript.h"
#include "TableRows.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

struct KeyNameRow {
    mirtaz::testing::RowSource Source;
    std::int16_t Key;
    const char* Name;
    const char* Description;
};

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

// Each change once: the panel before and after one input, and the message that tells it.
TEST(Announcement, TellsEachChangeOnceAndNotATypedCharacterAgain) {
    struct Row {
        mirtaz::testing::RowSource Source;
        const char* Case;
        const char* Before; // keys on a calculator started in base 60, unit second
        const char* Input;  // the input, as keys
        Echo How;
        const char* Said;
    };
    const Row rows[] = {
        {MIRTAZ_ROW, "a typed digit", "", "1", Echo::TypedCharacter, ""},
        {MIRTAZ_ROW, "a typed digit after others", "1 2", "3", Echo::TypedCharacter, ""},
        {MIRTAZ_ROW, "a clicked digit", "1", "2", Echo::None, "12"},
        {MIRTAZ_ROW, "=", "1 + 2", "=", Echo::None, "3"},
        {MIRTAZ_ROW, "= that changes nothing", "5", "=", Echo::None, ""},
        {MIRTAZ_ROW, "an operator completing a sum", "1 + 2", "+", Echo::None, "3"},
        {MIRTAZ_ROW, "an operator normalising the entry", "1 ' 3", "*", Echo::None, "1'03"},
        {MIRTAZ_ROW, "a correction", "1 2", "BS", Echo::None, "1"},
        {MIRTAZ_ROW, "the first M+", "7", "M+", Echo::None, "メモリー Ｍ"},
        {MIRTAZ_ROW, "M+ with the mark shown", "7 M+", "M+", Echo::None, ""},
        {MIRTAZ_ROW, "M- to zero", "7 M+ 7", "M-", Echo::None, "メモリー なし"},
        {MIRTAZ_ROW, "CM", "7 M+", "CM", Echo::None, "メモリー なし"},
        {MIRTAZ_ROW, "RM", "7 M+ AC", "RM", Echo::None, "7"},
        {MIRTAZ_ROW, "a division by zero", "5 / 0", "=", Echo::None, "エラー E"},
        {MIRTAZ_ROW, "reset after an error, the display unchanged", "5 / 0 =", "AC", Echo::None,
         "0"},
        {MIRTAZ_ROW, "a digit refused by the error", "5 / 0 =", "4", Echo::TypedCharacter, ""},
        {MIRTAZ_ROW, "a new base", "3", "b12", Echo::None, "進数 12"},
        {MIRTAZ_ROW, "a new base and its display", "9 0 =", "b10", Echo::None, "進数 10、90"},
        {MIRTAZ_ROW, "a new unit and its display", "9 0 =", "deg", Echo::None,
         "小数点位置 度、90'00'00"},
        {MIRTAZ_ROW, "a base completing a sum", "5 + 3", "b12", Echo::None, "進数 12、8"},
        {MIRTAZ_ROW, "the base already chosen", "3", "b60", Echo::None, ""},
        {MIRTAZ_ROW, "a paste", "", "paste:1:30", Echo::None, "1'30"},
    };
    ForEachRow(
        rows, [](const Row& row) { return row.Case; },
        [](const Row& row) {
            Calculator calculator = keyscript::Started(60, 0);
            keyscript::Keys(calculator, row.Before);
            const DisplayState before = calculator.Display();
            keyscript::Keys(calculator, row.Input);
            EXPECT_EQ(ToUtf8(Announcement(before, calculator.Display(), row.How)), row.Said);
        });
}

} // namespace
} // namespace mirtaz::ui
