/*
 * Presses the calculator's key pictures with the mouse and checks the pictures, the display and
 * the engine's last key. Most events go to the platform window at a key's centre, so Qt routes
 * them to the key as it would a real click. A few go straight to a key widget.
 */
#include "WindowTestSupport.h"

#include <QWindow>

namespace mirtaz::qt::testing {
namespace {

class KeypadTest : public WindowTest {
protected:
    void SetUp() override {
        Started().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Where key k's centre is in the window's own coordinates, for events that go through the
    // platform's window as a real click does.
    QPoint Centre(std::int16_t k) {
        return window->Key(k).mapTo(window.get(), window->Key(k).rect().center());
    }
    QWindow* Native() { return window->windowHandle(); }
};

TEST_F(KeypadTest, APressShowsTheKeyDownAndPressesItTheReleaseShowsAllUp) {
    // Every mouse button presses the key, so three rounds enter 777, and each release leaves no
    // picture down.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(Native(), button, {}, Centre(Key7));
        EXPECT_EQ(PressedKeys(), std::vector<int>{Key7});
        EXPECT_EQ(window->Engine().State().LastKey, Key7);
        QTest::mouseRelease(Native(), button, {}, Centre(Key7));
        EXPECT_TRUE(PressedKeys().empty());
    }
    EXPECT_EQ(Display(), Q(u"777"));
}

TEST_F(KeypadTest, AReleaseAwayFromTheKeyStillEndsThePress) {
    QTest::mousePress(Native(), Qt::LeftButton, {}, Centre(Key8));
    QTest::keyPress(window.get(), Qt::Key_9); // also held on the keyboard
    // The release lands at (2, 2), off the key. It still ends the mouse press and clears the held
    // 9's picture, and each of the two keys entered its digit once.
    QTest::mouseMove(Native(), QPoint(2, 2));
    QTest::mouseRelease(Native(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(PressedKeys().empty());
    EXPECT_EQ(Display(), Q(u"89"));
}

TEST_F(KeypadTest, ADoubleClickPressesTheKeyTwice) {
    QTest::mouseDClick(Native(), Qt::LeftButton, {}, Centre(Key7));
    EXPECT_EQ(Display(), Q(u"77"));
    EXPECT_TRUE(PressedKeys().empty());
}

TEST_F(KeypadTest, APressedPictureIgnoresFurtherPresses) {
    QTest::mousePress(Native(), Qt::LeftButton, {}, Centre(Key4));
    // This second press goes straight to the key widget while the left button still holds it down,
    // and it enters nothing more.
    QTest::mousePress(&window->Key(Key4), Qt::RightButton);
    EXPECT_EQ(Display(), Q(u"4"));
    QTest::mouseRelease(Native(), Qt::LeftButton, {}, Centre(Key4));
}

TEST_F(KeypadTest, WithTheErrorMarkShownOnlyResetActsButEveryKeyMoves) {
    for (std::int16_t key : {Key1, KeyDivide, Key0, KeyEquals}) {
        Click(key);
    }
    ASSERT_TRUE(Child<QLabel>("lblErr").isVisibleTo(window.get()));
    const QString shown = Display();
    // After 1 ÷ 0 = has shown the error mark, key 3 still shows down, yet neither the display nor
    // the last key changes.
    QTest::mousePress(&window->Key(Key3), Qt::LeftButton);
    EXPECT_EQ(PressedKeys(), std::vector<int>{Key3});
    QTest::mouseRelease(&window->Key(Key3), Qt::LeftButton);
    EXPECT_EQ(Display(), shown);
    EXPECT_EQ(window->Engine().State().LastKey, KeyEquals);
    Click(KeyReset);
    EXPECT_FALSE(Child<QLabel>("lblErr").isVisibleTo(window.get()));
    EXPECT_EQ(Display(), Q(u"0"));
}

} // namespace
} // namespace mirtaz::qt::testing
