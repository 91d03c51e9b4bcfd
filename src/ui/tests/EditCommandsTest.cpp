// Copy and paste with a clipboard and a message box that record what they were asked: what
// reaches the clipboard, what a paste does to the calculator, and which failure says what.
#include "ui/EditCommands.h"
#include "FakeServices.h"
#include "KeyScript.h"
#include "TableRows.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::FromUtf8;
using keyscript::Keys;
using keyscript::Started;
using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;
using testing::RecordingClipboard;
using testing::RecordingMessages;
using testing::ScriptedClipboard;

// Unit positions passed to Started: with Deg a bare pasted "3" fills the largest of three fields
// ("3'00'00"), with Sec it is read as the smallest ("3").
constexpr std::int16_t Deg = 2, Min = 1, Sec = 0;

// The main caption as UTF-8, so that rows can compare it with plain narrow literals.
std::string Caption(const Calculator& calculator) {
    return ToUtf8(calculator.Display().lblDisp);
}

// Each row starts a calculator, presses Before, pastes Text, checks Display, presses After and
// checks Final.
struct PasteRow {
    mirtaz::testing::RowSource Source;
    std::int16_t System;
    std::int16_t Position;
    const char* Before; // keys pressed before the paste
    const char* Text;
    const char* Display;
    const char* After; // keys pressed after it
    const char* Final;
};

TEST(PasteClipboard, ReadsTheTextInTheCurrentNotation) {
    // Separators and full-width digits are read per notation: in base 60 with Sec, "12,5" gives
    // "12'05"; in base 10, "1:30" loses its colon and gives "130". Text with no digits, or none at
    // all, pastes zero.
    const PasteRow rows[] = {
        {MIRTAZ_ROW, 60, Deg, "", "12°34′56.5″", "12'34'56.5", "", "12'34'56.5"},
        {MIRTAZ_ROW, 60, Min, "", "1時30分", "1'30'00", "", "1'30'00"},
        {MIRTAZ_ROW, 60, Sec, "", "１：３０", "1'30", "", "1'30"},
        {MIRTAZ_ROW, 60, Sec, "", "12,5", "12'05", "", "12'05"},
        {MIRTAZ_ROW, 12, Deg, "", "1:6", "1'06'00", "", "1'06'00"},
        {MIRTAZ_ROW, 10, Sec, "", "1:30", "130", "", "130"},
        {MIRTAZ_ROW, 10, Sec, "", "１２．５", "12.5", "", "12.5"},
        {MIRTAZ_ROW, 60, Deg, "", "no digits", "0'00'00", "", "0'00'00"},
        {MIRTAZ_ROW, 60, Deg, "", "", "0'00'00", "", "0'00'00"},
        // What the next key does depends on the key before the paste.
        {MIRTAZ_ROW, 60, Sec, "5 +", "3", "3", "=", "8"},
        {MIRTAZ_ROW, 60, Sec, "7", "3", "3", "1", "31"},
        {MIRTAZ_ROW, 60, Deg, "7", "3", "3'00'00", "1", "3'00'001"},
        {MIRTAZ_ROW, 60, Sec, "5 +", "3", "3", "* 2 =", "16"},
        {MIRTAZ_ROW, 60, Sec, "", "1:30", "1'30", "+ 3 0 =", "2'00"},
    };
    // The first lambda names each row by its notation, prior keys and pasted text.
    ForEachRow(
        rows,
        [](const PasteRow& row) {
            return std::string("base ") + std::to_string(row.System) + " unit " +
                   std::to_string(row.Position) + ", \"" + row.Before + "\", paste \"" + row.Text +
                   "\"";
        },
        [](const PasteRow& row) {
            // A fresh calculator for each row, so that no row's keys carry into the next.
            Calculator calculator = Started(row.System, row.Position);
            Keys(calculator, row.Before);
            RecordingClipboard clipboard;
            clipboard.Text = FromUtf8(row.Text);
            RecordingMessages messages;
            // The recording clipboard hands back Text as it stands.
            PasteClipboard(calculator, clipboard, messages);
            EXPECT_EQ(Caption(calculator), row.Display);
            // The pasted value then acts as a typed operand: "5 +", paste 3, "* 2 =" gives (5+3)*2
            // = 16, and "1:30" plus 30 seconds gives 90+30 = 120, shown as "2'00".
            Keys(calculator, row.After);
            EXPECT_EQ(Caption(calculator), row.Final);
            // No paste in these rows, however odd its text, may bring up a message.
            EXPECT_TRUE(messages.Shown.empty());
        });
}

// Read is what the scripted clipboard returns; Reported says whether one message is expected.
struct ReadRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    ClipboardText Read;
    const char* Display;
    bool Reported;
};

TEST(PasteClipboard, AnOwnerThatDoesNotDeliverIsReportedAndACancelledReadChangesNothing) {
    using R = ClipboardText::Result;
    // A Nothing read ignores its text and pastes zero; NotDelivered and Cancelled leave the second
    // operand "7" of "7 + 7" on the display.
    const ReadRow rows[] = {
        {MIRTAZ_ROW, "text", {R::Text, u"2"}, "2'00'00", false},
        {MIRTAZ_ROW, "nothing to paste", {R::Nothing, u"ignored"}, "0'00'00", false},
        {MIRTAZ_ROW, "not delivered", {R::NotDelivered, u"2"}, "7", true},
        {MIRTAZ_ROW, "cancelled by the user", {R::Cancelled, u"2"}, "7", false},
    };
    ForEachRow(
        rows, [](const ReadRow& row) { return row.What; },
        [](const ReadRow& row) {
            Calculator calculator = Started(60, Deg);
            Keys(calculator, "7 + 7");
            // A copy taken before the paste, for comparing the state afterwards.
            const Calculator before = calculator;
            ScriptedClipboard clipboard;
            clipboard.Read = row.Read;
            RecordingMessages messages;
            PasteClipboard(calculator, clipboard, messages);
            EXPECT_EQ(Caption(calculator), row.Display);
            if (row.Reported) {
                // Only the NotDelivered read shows a message, and then the value, last key and
                // status stay as they were.
                ASSERT_EQ(messages.Shown.size(), 1u);
                EXPECT_EQ(ToUtf8(messages.Shown[0]), "クリップボードの取得に失敗しました。");
                EXPECT_EQ(calculator.State().CurrentValue, before.State().CurrentValue);
                EXPECT_EQ(calculator.State().LastKey, before.State().LastKey);
                EXPECT_EQ(calculator.Display().lblStatus, before.Display().lblStatus);
            } else {
                EXPECT_TRUE(messages.Shown.empty());
            }
            // A cancelled read is silent but must also leave the value and last key untouched.
            if (row.Read.Outcome == R::Cancelled) {
                EXPECT_EQ(calculator.State().CurrentValue, before.State().CurrentValue);
                EXPECT_EQ(calculator.State().LastKey, before.State().LastKey);
            }
        });
}

// Dividing by zero shows the error mark "E"; a paste still sets the caption and value to 45, but
// the mark stays and a following digit key is refused.
TEST(PasteClipboard, WithTheErrorMarkShownTheDisplayChangesAndTheMarkStays) {
    Calculator calculator = Started(60, Sec);
    Keys(calculator, "1 / 0 =");
    ASSERT_EQ(ToUtf8(calculator.Display().lblErr), "E");
    RecordingClipboard clipboard;
    clipboard.Text = u"45";
    RecordingMessages messages;
    PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), "45");
    EXPECT_EQ(calculator.State().CurrentValue, 45);
    EXPECT_EQ(ToUtf8(calculator.Display().lblErr), "E");
    Keys(calculator, "3");
    EXPECT_EQ(Caption(calculator), "45") << "the keys but reset stay refused";
}

// The copied caption "1'30'00" pastes back to the value 1.5, that is 1 + 30/60.
TEST(CopyDisplay, PutsTheCutCaptionOnTheClipboardAndPastesBackToTheSameValue) {
    Calculator calculator = Started(60, Deg);
    Keys(calculator, "1 ' 3 0 =");
    RecordingClipboard clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);
    EXPECT_EQ(ToUtf8(clipboard.Text), "1'30'00");
    Keys(calculator, "5 =");
    PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), "1'30'00");
    EXPECT_DOUBLE_EQ(calculator.State().CurrentValue, 1.5);

    // 1/7 gives a tooltip longer than 15 characters; only the 15-character caption is copied.
    Keys(calculator, "1 / 7 =");
    ASSERT_GT(calculator.Display().lblDispToolTip.size(), 15u);
    CopyDisplay(calculator, clipboard, messages);
    EXPECT_EQ(clipboard.Text, calculator.Display().lblDisp) << "the caption, not the tooltip";
    EXPECT_EQ(clipboard.Text.size(), 15u);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(CopyDisplay, AClipboardThatDoesNotTakeTheTextIsReported) {
    Calculator calculator = Started(60, Sec);
    Keys(calculator, "4 2");
    // A default scripted clipboard records the text it is given but does not take it, so the copy
    // is reported and the display stays "42".
    ScriptedClipboard clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);
    ASSERT_EQ(clipboard.Put.size(), 1u);
    EXPECT_EQ(ToUtf8(clipboard.Put[0]), "42");
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(ToUtf8(messages.Shown[0]), "クリップボードの書込に失敗しました。");
    EXPECT_EQ(Caption(calculator), "42");
}

} // namespace
} // namespace mirtaz::ui
