// The Edit and Help menus of the started main window: the real actions and shortcuts, the real
// clipboard, and the failure messages with a clipboard that fails.
#include "QtServices.h"
#include "WindowTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mirtaz::qt::testing {
namespace {

// Runs the menu commands on a started, active main window. The clipboard is either the system
// clipboard, wrapped by systemClipboard, or a double passed to Running. The fixture's message and
// launcher doubles record what the commands report and start.
class MenuCommandsTest : public WindowTest {
protected:
    // Started and active, with the system's clipboard or `other`.
    MainWindow& Running(ui::ClipboardService& other) {
        UseClipboard(other);
        MainWindow& main = Started();
        // Ctrl+C, Ctrl+V and F1 are typed as keys and must reach their menu actions, so the test
        // waits for the window to become active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }
    MainWindow& Running() { return Running(systemClipboard); }

    void Trigger(const char* action) {
        QAction* found = window->findChild<QAction*>(QLatin1String(action));
        // An ASSERT in this helper ends only the helper. The test carries on after recording the
        // failure.
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    void Type(std::initializer_list<QKeyCombination> keys) {
        for (const QKeyCombination key : keys) {
            // Each QKeyCombination is split into its key and its modifiers, so plain keys and Ctrl
            // or keypad combinations can share one list.
            QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        }
    }
    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

    void TearDown() override {
        if (window) {
            window->close();
        }
        // Pending deleteLater deletions run now, so objects from this test do not outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtClipboardService systemClipboard;
};

TEST_F(MenuCommandsTest, CtrlCAndTheMenuCopyTheDisplay) {
    Running();
    // Right acts as the separator here. In degree mode, 1 followed by 30 as the next part gives
    // 1'30'00.
    Type({Qt::Key_F2, Qt::Key_1, Qt::Key_Right, Qt::Key_3, Qt::Key_0, Qt::Key_Return});
    ASSERT_EQ(Display(), QStringLiteral("1'30'00"));

    Clipboard().clear();
    Type({Qt::CTRL | Qt::Key_C});
    EXPECT_EQ(Clipboard().text(), QStringLiteral("1'30'00"));

    Type({Qt::Key_5, Qt::Key_Return});
    Trigger("mnuCopy");
    EXPECT_EQ(Clipboard().text(), QStringLiteral("5'00'00"));
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(MenuCommandsTest, CtrlVAndTheMenuPasteIntoTheDisplay) {
    Running();
    Type({Qt::Key_F2});
    Clipboard().setText(QStringLiteral("12°34′56.5″"));
    Type({Qt::CTRL | Qt::Key_V});
    EXPECT_EQ(Display(), QStringLiteral("12'34'56.5"));

    // Full-width digits written with 時 and 分 are read too, as 1'30'00.
    Clipboard().setText(QStringLiteral("１時３０分"));
    Trigger("mnuPaste");
    EXPECT_EQ(Display(), QStringLiteral("1'30'00"));
    EXPECT_TRUE(messages.Shown.empty());
}

// At start the last key is equals: the pasted value is the left operand of the next operator.
TEST_F(MenuCommandsTest, APasteAtStartIsAnOperand) {
    Running();
    Clipboard().setText(QStringLiteral("1:30"));
    // The pasted 1'30 plus 30 gives 2'00 in base 60: 90 + 30 = 120 lower units, which is two of
    // the higher part.
    Type({Qt::CTRL | Qt::Key_V, Qt::KeypadModifier | Qt::Key_Plus, Qt::Key_3, Qt::Key_0,
          Qt::Key_Return});
    EXPECT_EQ(Display(), QStringLiteral("2'00"));
}

TEST_F(MenuCommandsTest, ClipboardFailuresAreReportedAndChangeNothing) {
    ScriptedClipboard failing;
    Running(failing);
    Type({Qt::Key_7, Qt::KeypadModifier | Qt::Key_Plus, Qt::Key_2});
    Type({Qt::CTRL | Qt::Key_C});
    Type({Qt::CTRL | Qt::Key_V});
    // Both failures are reported in order and leave the pending 7 + 2 alone, so Return still gives
    // 9.
    EXPECT_EQ(messages.Shown,
              (std::vector<std::u16string>{u"クリップボードの書込に失敗しました。",
                                           u"クリップボードの取得に失敗しました。"}));
    EXPECT_EQ(Display(), QStringLiteral("2"));
    Type({Qt::Key_Return});
    EXPECT_EQ(Display(), QStringLiteral("9"));
}

TEST_F(MenuCommandsTest, F1StartsTheViewerAndClosesTheAboutWindow) {
    MainWindow& main = Running();
    Trigger("mnuAbout");
    Trigger("mnuAbout");
    ASSERT_TRUE(main.About().IsOpen());
    EXPECT_FALSE(
        main.About().Window()->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());

    // The main window is made active again after About has opened, so that F1 reaches it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Type({Qt::Key_F1});
    ASSERT_EQ(launcher.Started.size(), 1u);
    EXPECT_EQ(launcher.Started[0].first, "xdg-open");
    // F1 opens the help file in the program folder through xdg-open and closes the About window.
    // The Help item does the same next.
    EXPECT_EQ(launcher.Started[0].second,
              std::vector<std::filesystem::path>{folders.ProgramFolder() / "Mirtaz.html"});
    EXPECT_FALSE(main.About().IsOpen());

    Trigger("mnuHelp");
    EXPECT_EQ(launcher.Started.size(), 2u);
    EXPECT_FALSE(main.About().IsOpen());
}

TEST_F(MenuCommandsTest, ClosingTheMainWindowClosesTheAboutWindow) {
    MainWindow& main = Running();
    Trigger("mnuAbout");
    QPointer<AboutWindow> about = main.About().Window();
    ASSERT_FALSE(about.isNull());
    main.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either the About window was deleted, which nulls the QPointer, or it is no longer visible.
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

} // namespace
} // namespace mirtaz::qt::testing
