// The Edit and Help menus of the started main window: the real actions and shortcuts, the real
// clipboard, and the failure messages with a clipboard that fails.
#include "CommandsTestSupport.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "TempFolders.h"
#include "ui/SingleInstance.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace mirtaz::qt {
namespace {

using testing::FailingClipboard;
using testing::FakeInstance;
using testing::RecordingLauncher;
using testing::RecordingMessages;

class MenuCommandsTest : public ::testing::Test {
protected:
    MainWindow& Started(ClipboardService& clipboard) {
        window = std::make_unique<MainWindow>(
            MainWindowServices{clipboard, messages, launcher, folders});
        FakeInstance alone;
        EXPECT_TRUE(StartUp(*window, alone));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    MainWindow& Started() { return Started(systemClipboard); }

    void Trigger(const char* action) {
        QAction* found = window->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    void Type(std::initializer_list<QKeyCombination> keys) {
        for (const QKeyCombination key : keys) {
            QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        }
    }
    QString Display() const {
        return window->findChild<QLabel*>(QStringLiteral("lblDisp"))->text();
    }
    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

    void TearDown() override {
        if (window) {
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtClipboardService systemClipboard;
    RecordingMessages messages;
    RecordingLauncher launcher;
    mirtaz::testing::TempFolders folders;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MenuCommandsTest, CtrlCAndTheMenuCopyTheDisplay) {
    Started();
    Type({Qt::Key_F2, Qt::Key_1, Qt::Key_Right, Qt::Key_3, Qt::Key_0, Qt::Key_Return});
    ASSERT_EQ(Display(), QStringLiteral("1'30'00"));

    Clipboard().clear();
    Type({Qt::CTRL | Qt::Key_C});
    EXPECT_EQ(Clipboard().text(), QStringLiteral("1'30'00"));

    Type({Qt::Key_5, Qt::Key_Return});
    Trigger("mnuCopy");
    EXPECT_EQ(Clipboard().text(), QStringLiteral("5'00'00"));
    EXPECT_TRUE(messages.Shown.isEmpty());
}

TEST_F(MenuCommandsTest, CtrlVAndTheMenuPasteIntoTheDisplay) {
    Started();
    Type({Qt::Key_F2});
    Clipboard().setText(QStringLiteral("12°34′56.5″"));
    Type({Qt::CTRL | Qt::Key_V});
    EXPECT_EQ(Display(), QStringLiteral("12'34'56.5"));

    Clipboard().setText(QStringLiteral("１時３０分"));
    Trigger("mnuPaste");
    EXPECT_EQ(Display(), QStringLiteral("1'30'00"));
    EXPECT_TRUE(messages.Shown.isEmpty());
}

// At start the last key is equals: the pasted value is the left operand of the next operator.
TEST_F(MenuCommandsTest, APasteAtStartIsAnOperand) {
    Started();
    Clipboard().setText(QStringLiteral("1:30"));
    Type({Qt::CTRL | Qt::Key_V, Qt::KeypadModifier | Qt::Key_Plus, Qt::Key_3, Qt::Key_0,
          Qt::Key_Return});
    EXPECT_EQ(Display(), QStringLiteral("2'00"));
}

TEST_F(MenuCommandsTest, ClipboardFailuresAreReportedAndChangeNothing) {
    FailingClipboard failing;
    Started(failing);
    Type({Qt::Key_7, Qt::KeypadModifier | Qt::Key_Plus, Qt::Key_2});
    Type({Qt::CTRL | Qt::Key_C});
    Type({Qt::CTRL | Qt::Key_V});
    EXPECT_EQ(messages.Shown,
              (QStringList{QStringLiteral("クリップボードの書込に失敗しました。"),
                           QStringLiteral("クリップボードの取得に失敗しました。")}));
    EXPECT_EQ(Display(), QStringLiteral("2"));
    Type({Qt::Key_Return});
    EXPECT_EQ(Display(), QStringLiteral("9"));
}

TEST_F(MenuCommandsTest, F1StartsTheViewerAndClosesTheAboutWindow) {
    MainWindow& main = Started();
    Trigger("mnuAbout");
    Trigger("mnuAbout");
    ASSERT_TRUE(main.About().IsOpen());
    EXPECT_FALSE(
        main.About().Window()->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Type({Qt::Key_F1});
    ASSERT_EQ(launcher.Started.size(), 1u);
    EXPECT_EQ(launcher.Started[0].first, QStringLiteral("xdg-open"));
    EXPECT_EQ(launcher.Started[0].second,
              QStringList{QString::fromStdU16String(
                  (folders.ProgramFolder() / "Mirtaz.html").u16string())});
    EXPECT_FALSE(main.About().IsOpen());

    Trigger("mnuHelp");
    EXPECT_EQ(launcher.Started.size(), 2u);
    EXPECT_FALSE(main.About().IsOpen());
}

TEST_F(MenuCommandsTest, ClosingTheMainWindowClosesTheAboutWindow) {
    MainWindow& main = Started();
    Trigger("mnuAbout");
    QPointer<AboutWindow> about = main.About().Window();
    ASSERT_FALSE(about.isNull());
    main.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

} // namespace
} // namespace mirtaz::qt
