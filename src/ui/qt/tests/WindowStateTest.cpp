#include "WindowTestSupport.h"

#include <QApplication>

namespace mirtaz::qt::testing {
namespace {

class WindowStateTest : public WindowTest {};

// What a title bar's maximise button or a compositor's full-screen command asks of the window.
TEST_F(WindowStateTest, MaximisedOrFullScreenTheWindowComesBackNormalAtItsSize) {
    MainWindow& window = Started();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        window.setWindowState(state);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowState() == Qt::WindowNoState; }))
            << state;
        EXPECT_EQ(window.size(), size) << state;
    }
}

TEST_F(WindowStateTest, MinimisingStaysPossible) {
    MainWindow& window = Started();
    window.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMinimized());
}

} // namespace
} // namespace mirtaz::qt::testing
