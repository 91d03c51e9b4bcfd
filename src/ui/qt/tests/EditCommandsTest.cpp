// The Edit menu's commands with the real clipboard, and their failures with one that fails.
#include "EditCommands.h"
#include "CommandsTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace mirtaz::qt {
namespace {

using testing::Caption;
using testing::FailingClipboard;
using testing::RecordingMessages;
using testing::Started;

// Values for Started's second argument, the unit the decimal point stands in.
constexpr std::int16_t Deg = 2, Min = 1, Sec = 0;

// The system clipboard is shared by all tests, so each test sets its content before reading it.
QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

void PressAll(Calculator& calculator, std::initializer_list<std::int16_t> keys) {
    for (const std::int16_t key : keys) {
        calculator.Press(key);
    }
}

TEST(CopyDisplay, PutsTheCaptionAloneOnTheClipboard) {
    Calculator calculator = Started(60, Deg);
    // 1 : 3 0 in base 60 with the point on degrees shows 1'30'00; the multiply key leaves that
    // display as it is.
    PressAll(calculator, {Key1, KeySeparator, Key3, Key0, KeyMultiply});
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>old</b>"));
    // The HTML set here must be gone after the copy, which proves the copy replaces the whole
    // clipboard content with plain text.
    Clipboard().setMimeData(html);

    QtClipboardService clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);

    EXPECT_EQ(Clipboard().text(), QStringLiteral("1'30'00"));
    EXPECT_FALSE(Clipboard().mimeData()->hasHtml());
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST(CopyDisplay, CopiesTheCutCaptionNotTheFullText) {
    Calculator calculator = Started(60, Deg);
    PressAll(calculator, {Key1, KeyDivide, Key7, KeyEquals});
    // 1 ÷ 7 gives a full value longer than the 15 characters the caption holds, so the caption and
    // the full text differ.
    ASSERT_GT(calculator.Display().lblDispToolTip.size(), 15u);

    QtClipboardService clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);
    EXPECT_EQ(Clipboard().text(), Caption(calculator));
    EXPECT_EQ(Clipboard().text().size(), 15);
}

TEST(CopyDisplay, ReportsAClipboardThatCannotBeWritten) {
    Calculator calculator = Started(60, Sec);
    FailingClipboard clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);
    // A failed write must show exactly this one message.
    EXPECT_EQ(messages.Shown, QStringList{QStringLiteral("クリップボードの書込に失敗しました。")});
}

TEST(CopyDisplay, CopiedTextPastesBackToTheSameValue) {
    Calculator calculator = Started(60, Deg);
    PressAll(calculator, {Key1, KeySeparator, Key3, Key0, KeyEquals});
    QtClipboardService clipboard;
    RecordingMessages messages;
    CopyDisplay(calculator, clipboard, messages);

    // 5 = changes the display, so the paste has something to restore.
    PressAll(calculator, {Key5, KeyEquals});
    PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("1'30'00"));
    // 1 degree 30 minutes reads back as 1.5 degrees, the same value the copy came from.
    EXPECT_DOUBLE_EQ(calculator.State().CurrentValue, 1.5);
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST(PasteClipboard, ReadsTheClipboardTextInTheCurrentNotation) {
    struct Case {
        std::int16_t System;
        std::int16_t Position;
        QString Text;
        QString Display;
    };
    // The clipboard text may use degree and minute marks, unit characters or full-width digits and
    // colon; in base 12, 1:6 shows as 1'06'00; text with no digits, or none at all, pastes zero
    // without a message.
    const Case cases[] = {
        {60, Deg, QStringLiteral("12°34′56.5″"), QStringLiteral("12'34'56.5")},
        {60, Min, QStringLiteral("1時30分"), QStringLiteral("1'30'00")},
        {60, Sec, QStringLiteral("１：３０"), QStringLiteral("1'30")},
        {12, Deg, QStringLiteral("1:6"), QStringLiteral("1'06'00")},
        {10, Sec, QStringLiteral("１２．５"), QStringLiteral("12.5")},
        {60, Deg, QStringLiteral("no digits"), QStringLiteral("0'00'00")},
        {60, Deg, QString(), QStringLiteral("0'00'00")},
    };
    QtClipboardService clipboard;
    for (const Case& c : cases) {
        // Names the base, the unit and the pasted text in any failure, since the loop runs every
        // case in one test.
        SCOPED_TRACE("base " + std::to_string(c.System) + " unit " + std::to_string(c.Position) +
                     " pasting \"" + c.Text.toStdString() + "\"");
        Calculator calculator = Started(c.System, c.Position);
        Clipboard().setText(c.Text);
        RecordingMessages messages;
        PasteClipboard(calculator, clipboard, messages);
        EXPECT_EQ(Caption(calculator).toStdString(), c.Display.toStdString());
        EXPECT_TRUE(messages.Shown.isEmpty());
    }
}

TEST(PasteClipboard, AClipboardWithoutTextPastesZero) {
    Calculator calculator = Started(60, Deg);
    PressAll(calculator, {Key7, KeyEquals});
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The clipboard holds only an image, so it has no text to give.
    Clipboard().setImage(image);

    QtClipboardService clipboard;
    // The service returns an empty string rather than failing, and the paste then gives zero with
    // no message.
    EXPECT_EQ(clipboard.GetText(), QString());
    RecordingMessages messages;
    PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("0'00'00"));
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST(PasteClipboard, ThePastedValueIsTheNextOperand) {
    QtClipboardService clipboard;
    RecordingMessages messages;
    Calculator calculator = Started(60, Sec);
    PressAll(calculator, {Key5, KeyAdd});
    Clipboard().setText(QStringLiteral("3"));
    PasteClipboard(calculator, clipboard, messages);
    // The pasted 3 becomes the second operand of 5 +, and × 2 = then gives (5 + 3) × 2 = 16.
    PressAll(calculator, {KeyMultiply, Key2, KeyEquals});
    EXPECT_EQ(Caption(calculator), QStringLiteral("16"));
}

TEST(PasteClipboard, ReportsAClipboardThatCannotBeReadAndChangesNothing) {
    Calculator calculator = Started(60, Deg);
    PressAll(calculator, {Key7, KeyAdd, Key2});
    // A copy of the whole calculator before the failed paste, to compare its display and state
    // afterwards.
    const Calculator before = calculator;

    FailingClipboard clipboard;
    RecordingMessages messages;
    PasteClipboard(calculator, clipboard, messages);

    EXPECT_EQ(messages.Shown, QStringList{QStringLiteral("クリップボードの取得に失敗しました。")});
    EXPECT_EQ(calculator.Display().lblDisp, before.Display().lblDisp);
    EXPECT_EQ(calculator.Display().lblStatus, before.Display().lblStatus);
    EXPECT_EQ(calculator.State().LastKey, before.State().LastKey);
    EXPECT_EQ(calculator.State().CurrentValue, before.State().CurrentValue);
}

// A large paste is read at once, without freezing the window: a value followed by prose, and a
// number too long for the display, which shows the error mark and keeps the display.
TEST(PasteClipboard, TakesATenMegabyteText) {
    // Ten mebi characters: the loop repeats the prose after the leading value until the text
    // reaches that length.
    constexpr qsizetype Size = 10 * 1024 * 1024;
    QString prose = QStringLiteral("1時30分15秒");
    while (prose.size() < Size) {
        prose += QStringLiteral("　ミルタズで計算した結果です。\u200B");
    }
    // Ten mebi nines, a number far too long for the display.
    const QString digits(Size, QLatin1Char('9'));

    QtClipboardService clipboard;
    RecordingMessages messages;
    Calculator calculator = Started(60, Deg);
    Clipboard().setText(prose);
    PasteClipboard(calculator, clipboard, messages);
    // Only the leading value 1 hour 30 minutes 15 seconds is taken from the prose; the rest is
    // ignored without error.
    EXPECT_EQ(Caption(calculator), QStringLiteral("1'30'15"));
    EXPECT_TRUE(calculator.Display().lblErr.empty());

    Clipboard().setText(digits);
    PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("1'30'15"));
    // The number too long for the display sets the error mark, and the earlier display stays as it
    // was.
    EXPECT_EQ(calculator.Display().lblErr, u"E");
    EXPECT_TRUE(messages.Shown.isEmpty());
}

// The real message box: information icon, one OK button, the application's title.
TEST(QtMessageService, ShowsAnInformationBoxWithOk) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton okButton = QMessageBox::NoButton;
    // The box runs its own event loop, so this zero-delay timer fires while the box is open; the
    // lambda reads it, then accepts it so that Information returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        // buttons.value(0) is null when the box has no buttons, and the standard button then reads
        // as NoButton.
        okButton = box->standardButton(buttons.value(0));
        box->accept();
    });
    // Should the box not be found, close it anyway rather than hang.
    QTimer::singleShot(5000, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                box->reject();
            }
        }
    });
    QtMessageService messages;
    messages.Information(QStringLiteral("テスト"));
    EXPECT_EQ(title, QStringLiteral("Mirtaz"));
    EXPECT_EQ(text, QStringLiteral("テスト"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(okButton, QMessageBox::Ok);
}

} // namespace
} // namespace mirtaz::qt
