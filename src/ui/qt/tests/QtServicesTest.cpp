// The Qt shell's clipboard and message box: what reaches the system clipboard, what is read from
// it, and the real message box. (What copy and paste do with them is the layer's, tested there.)
#include "QtServices.h"
#include "KeyScript.h"
#include "QtText.h"
#include "WindowTestSupport.h"
#include "ui/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace mirtaz::qt::testing {
namespace {

using keyscript::Started;

QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

QString Caption(const Calculator& calculator) {
    return ToQString(calculator.Display().lblDisp);
}

TEST(QtClipboardService, PutsTheTextAloneOnTheClipboard) {
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>old</b>"));
    Clipboard().setMimeData(html);

    QtClipboardService clipboard;
    EXPECT_TRUE(clipboard.PutText(u"1'30'00"));
    EXPECT_EQ(Clipboard().text(), QStringLiteral("1'30'00"));
    EXPECT_FALSE(Clipboard().mimeData()->hasHtml());
    const ui::ClipboardText read = clipboard.GetText();
    EXPECT_EQ(read.Outcome, ui::ClipboardText::Result::Text);
    EXPECT_EQ(read.Text, u"1'30'00");
}

TEST(QtClipboardService, AClipboardWithoutTextHasNothingToPaste) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    Clipboard().setImage(image);
    QtClipboardService clipboard;
    EXPECT_EQ(clipboard.GetText().Outcome, ui::ClipboardText::Result::Nothing);

    // The paste of nothing reads as 0.
    Calculator calculator = Started(60, 2);
    keyscript::Keys(calculator, "7 =");
    RecordingMessages messages;
    ui::PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("0'00'00"));
    EXPECT_TRUE(messages.Shown.empty());
}

// A large paste is read at once, without freezing the window: a value followed by prose, and a
// number too long for the display, which shows the error mark and keeps the display.
TEST(QtClipboardService, TakesATenMegabyteText) {
    constexpr qsizetype Size = 10 * 1024 * 1024;
    QString prose = QStringLiteral("1時30分15秒");
    while (prose.size() < Size) {
        prose += QStringLiteral("　ミルタズで計算した結果です。\u200B");
    }
    const QString digits(Size, QLatin1Char('9'));

    QtClipboardService clipboard;
    RecordingMessages messages;
    Calculator calculator = Started(60, 2);
    Clipboard().setText(prose);
    ui::PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("1'30'15"));
    EXPECT_TRUE(calculator.Display().lblErr.empty());

    Clipboard().setText(digits);
    ui::PasteClipboard(calculator, clipboard, messages);
    EXPECT_EQ(Caption(calculator), QStringLiteral("1'30'15"));
    EXPECT_EQ(calculator.Display().lblErr, u"E");
    EXPECT_TRUE(messages.Shown.empty());
}

// The real message box: information icon, one OK button, the application's title.
TEST(QtMessageService, ShowsAnInformationBoxWithOk) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton okButton = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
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
    messages.Information(u"テスト");
    EXPECT_EQ(title, QStringLiteral("Mirtaz"));
    EXPECT_EQ(text, QStringLiteral("テスト"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(okButton, QMessageBox::Ok);
}

} // namespace
} // namespace mirtaz::qt::testing
