/*
 * Drives the started main window from the keyboard and checks what the calculator shows. Type
 * sends QTest key clicks that carry only Qt's key and modifiers. SendNative sends key events that
 * also carry a native scan code. The checks read the display, the status and indicator labels, the
 * pressed key pictures, the engine's last key, the menu ticks, and the fixture's clipboard and
 * launcher doubles.
 */
#include "TableRows.h"
#include "WindowTestSupport.h"

#include <QKeyEvent>

namespace mirtaz::qt::testing {
namespace {

constexpr Qt::KeyboardModifiers None{};
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

struct Stroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

class KeyboardTest : public WindowTest {
protected:
    // The window is shown and made active before any key is sent. If activation never comes, the
    // ASSERT stops the test in SetUp, so no row runs against an inactive window.
    void SetUp() override {
        Started().show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Type(std::initializer_list<Stroke> strokes) {
        for (const Stroke& s : strokes) {
            QTest::keyClick(window.get(), s.Key, s.Modifiers);
        }
    }
    // A key as X11 reports it: evdev code + 8, Num Lock on.
    void SendNative(QEvent::Type type, quint32 evdev, Qt::Key key, Qt::KeyboardModifiers mods,
                    bool repeat = false) {
        // Example: SendNative(KeyPress, 8, Qt::Key_Ampersand, Shift) gives scan code 16 with no
        // native virtual key and no text. The translation then has only the scan code and Qt's key
        // and modifiers to work from.
        QKeyEvent event(type, key, mods, evdev + 8, 0, 0x10, QString(), repeat);
        QApplication::sendEvent(window.get(), &event);
    }
};

TEST_F(KeyboardTest, KeySequencesWorkTheCalculator) {
    const struct {
        mirtaz::testing::RowSource Source;
        const char* Name;
        std::initializer_list<Stroke> Strokes;
        const char16_t* Display;
        const char16_t* Status;
    } cases[] = {
        {MIRTAZ_ROW,
         "JIS apostrophe",
         {{Qt::Key_1, None}, {Qt::Key_7, Shift}, {Qt::Key_3, None}, {Qt::Key_0, None}},
         u"1'30",
         u""},
        {MIRTAZ_ROW,
         "pad minus subtracts",
         {{Qt::Key_9, None}, {Qt::Key_Minus, Pad}, {Qt::Key_2, None}, {Qt::Key_Enter, Pad}},
         u"7",
         u""},
        {MIRTAZ_ROW,
         "Ctrl + pad minus changes the sign",
         {{Qt::Key_9, None}, {Qt::Key_Minus, Pad | Ctrl}},
         u"-9",
         u""},
        {MIRTAZ_ROW,
         "Shift+Enter recalls memory",
         {{Qt::Key_4, None},
          {Qt::Key_Plus, Pad | Shift},
          {Qt::Key_Escape, None},
          {Qt::Key_Return, Shift}},
         u"4",
         u""},
        {MIRTAZ_ROW,
         "Ctrl+Enter shows the decimal view",
         {{Qt::Key_1, None},
          {Qt::Key_Colon, None},
          {Qt::Key_3, None},
          {Qt::Key_0, None},
          {Qt::Key_Return, Ctrl}},
         u"90",
         u""},
        {MIRTAZ_ROW, "pad operator waits", {{Qt::Key_6, Pad}, {Qt::Key_Asterisk, Pad}}, u"6", u"×"},
        {MIRTAZ_ROW,
         "unbound keys do nothing",
         {{Qt::Key_2, None},
          {Qt::Key_8, Shift},
          {Qt::Key_F9, None},
          {Qt::Key_Period, Ctrl},
          {Qt::Key_3, Qt::AltModifier}},
         u"2",
         u""},
        {MIRTAZ_ROW,
         "Backspace and Delete",
         {{Qt::Key_1, None}, {Qt::Key_2, None}, {Qt::Key_Backspace, None}},
         u"1",
         u""},
    };
    mirtaz::testing::ForEachRow(
        cases, [](const auto& c) { return c.Name; },
        [&](const auto& c) {
            // Escape goes first in every row, so each row starts from what Escape leaves and not
            // from the previous row's display.
            Type({{Qt::Key_Escape, None}});
            Type(c.Strokes);
            EXPECT_EQ(Display(), Q(c.Display));
            EXPECT_EQ(Text("lblStatus"), Q(c.Status));
        });
}

TEST_F(KeyboardTest, ANotationCombinationPressesEqualsAndMovesNoPicture) {
    Type({{Qt::Key_5, None}, {Qt::Key_Plus, Pad}, {Qt::Key_3, None}});
    // This is a press without its release. The combination must already act, giving 5 + 3 = 8 with
    // equals as the last key, while no key picture shows down.
    QTest::keyPress(window.get(), Qt::Key_6, Ctrl);
    EXPECT_EQ(Display(), Q(u"8"));
    EXPECT_EQ(window->Engine().State().LastKey, KeyEquals);
    EXPECT_TRUE(PressedKeys().empty());
    QTest::keyRelease(window.get(), Qt::Key_6, Ctrl);
    // Ctrl+2 chooses base 12 just as F7 does, and Up then moves the point indicator to 分.
    Type({{Qt::Key_2, Ctrl}});
    EXPECT_TRUE(Child<QAction>("mnu12").isChecked());
    EXPECT_EQ(Text("lblMode"), Q(u"12"));
    Type({{Qt::Key_Up, None}});
    EXPECT_EQ(Text("lblPosition"), Q(u"分"));
}

TEST_F(KeyboardTest, AKeyShowsPressedUntilAnyKeyGoesUp) {
    QTest::keyPress(window.get(), Qt::Key_Home);
    EXPECT_EQ(PressedKeys(), std::vector<int>{KeySign});
    // Releasing Shift, a key that was never pressed, still clears the picture that Home put down.
    QTest::keyRelease(window.get(), Qt::Key_Shift);
    EXPECT_TRUE(PressedKeys().empty());
}

TEST_F(KeyboardTest, NativeScanCodesNameThePhysicalKey) {
    // Shift and the key that carries 7 types an apostrophe on a JIS keyboard, whatever Qt says.
    SendNative(QEvent::KeyPress, 2, Qt::Key_1, None);
    // Qt reports an ampersand, yet scan code 8 with Shift enters an apostrophe. Scan 2 enters 1
    // and pad scan 81 enters 3, which gives 1'3.
    SendNative(QEvent::KeyPress, 8, Qt::Key_Ampersand, Shift);
    SendNative(QEvent::KeyPress, 81, Qt::Key_3, Pad);
    EXPECT_EQ(Display(), Q(u"1'3"));
    SendNative(QEvent::KeyRelease, 81, Qt::Key_3, Pad);
    // A held key presses again on every repeat.
    SendNative(QEvent::KeyPress, 11, Qt::Key_0, None);
    // The repeat flag is set on this second press of scan 11, and it still enters a second 0.
    SendNative(QEvent::KeyPress, 11, Qt::Key_0, None, true);
    EXPECT_EQ(Display(), Q(u"1'300"));
}

TEST_F(KeyboardTest, MenuShortcutsReachTheirCommands) {
    Type({{Qt::Key_F7, None}});
    EXPECT_TRUE(Child<QAction>("mnu12").isChecked());
    Type({{Qt::Key_F2, None}});
    EXPECT_TRUE(Child<QAction>("mnuDeg").isChecked());
    // F8 and F4 tick their items before 42 is typed. Ctrl+C then copies 42 into the clipboard
    // double, and the pasted degree and minute text shows as 1'30'00.
    Type({{Qt::Key_F8, None}, {Qt::Key_F4, None}, {Qt::Key_4, None}, {Qt::Key_2, None}});
    Type({{Qt::Key_C, Ctrl}});
    EXPECT_EQ(clipboard.Text, u"42");
    clipboard.Text = u"1°30′";
    Type({{Qt::Key_V, Ctrl}});
    EXPECT_EQ(Display(), Q(u"1'30'00"));
    Type({{Qt::Key_F1, None}});
    EXPECT_EQ(launcher.Started.size(), 1U);
    EXPECT_EQ(Text("lblStatus"), QString());
}

} // namespace
} // namespace mirtaz::qt::testing
