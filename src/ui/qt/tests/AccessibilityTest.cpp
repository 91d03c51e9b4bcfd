/*
 * Checks what assistive technology sees of the main window through Qt's accessibility interfaces:
 * each key is a push button named by its function, with its face as description, whose one press
 * action works like a mouse press; each panel label is static text named for what it shows, with
 * its caption as text; and the announcer is a notification shown once for each change of the
 * display. Windows come from the WindowTest fixture's Started, and keys are pressed either through
 * the accessibility action or through Click.
 */
#include "WindowTestSupport.h"

#include "Announcer.h"
#include "TableRows.h"

#include <QAccessible>

namespace mirtaz::qt::testing {
namespace {

using mirtaz::testing::ForEachRow;

// Null where Qt has no accessibility interface for the object; the row checks assert it is not
// null before use.
QAccessibleInterface* Accessible(QObject& object) {
    return QAccessible::queryAccessibleInterface(&object);
}

class AccessibilityTest : public WindowTest {};

TEST_F(AccessibilityTest, KeysArePushButtonsNamedByTheirFunctionThatPressLikeTheMouse) {
    MainWindow& window = Started();
    const struct {
        mirtaz::testing::RowSource Source;
        std::int16_t Key;
        const char16_t* Name;
        // The description is empty where the face says no more than the name, as for key 7.
        const char16_t* Description; // the face, where it says more than the name
    } keys[] = {
        {MIRTAZ_ROW, KeyToDecimal, u"10進数に変換", u"10"},
        {MIRTAZ_ROW, Key7, u"7", u""},
        {MIRTAZ_ROW, KeyEquals, u"計算/60進数に変換", u"="},
        {MIRTAZ_ROW, KeyReset, u"リセット", u"AC"},
        {MIRTAZ_ROW, KeySeparator, u"度分秒", u":"},
        {MIRTAZ_ROW, KeyPoint, u"小数点", u"•"},
    };
    ForEachRow(
        keys, [](const auto& key) { return "key " + std::to_string(key.Key); },
        [&](const auto& key) {
            QAccessibleInterface* button = Accessible(window.Key(key.Key));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->role(), QAccessible::Button);
            EXPECT_EQ(button->text(QAccessible::Name), Q(key.Name));
            EXPECT_EQ(button->text(QAccessible::Description), Q(key.Description));
            ASSERT_NE(button->actionInterface(), nullptr);
            // The press action must be the only action a key offers.
            EXPECT_EQ(button->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
        });

    // Presses 1 ÷ 0 = 5 through the accessibility action alone: the division by zero raises the
    // error, and the 5 after it is refused, so the last key stays equals.
    for (std::int16_t key : {Key1, KeyDivide, Key0, KeyEquals, Key5}) {
        Accessible(window.Key(key))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(Child<QLabel>("lblErr").isVisibleTo(&window)) << "the guard holds";
    EXPECT_EQ(window.Engine().State().LastKey, KeyEquals);
    EXPECT_TRUE(PressedKeys().empty()) << "the press ends with a release";
    // Reset, pressed the same way, is the one key that clears the error.
    Accessible(window.Key(KeyReset))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Child<QLabel>("lblErr").isVisibleTo(&window));
}

TEST_F(AccessibilityTest, PanelLabelsAreNamedForWhatTheyShowAndHoldTheirCaptionAsText) {
    Started();
    // 1, + and M+ fill the panel: display 1, the add sign in the status, the memory mark, while
    // the error label stays empty.
    Click(Key1);
    Click(KeyAdd);
    Click(KeyMemoryAdd);
    const struct {
        mirtaz::testing::RowSource Source;
        const char* Label;
        const char16_t* Name;
        const char16_t* Text;
    } labels[] = {
        {MIRTAZ_ROW, "lblDisp", u"表示", u"1"},
        {MIRTAZ_ROW, "lblErr", u"エラー", u""},
        {MIRTAZ_ROW, "lblMode", u"進数", u"60"},
        {MIRTAZ_ROW, "lblPosition", u"小数点位置", u"秒"},
        {MIRTAZ_ROW, "lblMemory", u"メモリー", u"Ｍ"},
        {MIRTAZ_ROW, "lblStatus", u"演算", u"＋"},
    };
    ForEachRow(
        labels, [](const auto& label) { return label.Label; },
        [&](const auto& label) {
            QAccessibleInterface* accessible = Accessible(Child<QLabel>(label.Label));
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_EQ(accessible->text(QAccessible::Name), Q(label.Name));
            ASSERT_NE(accessible->textInterface(), nullptr);
            // Reads the label's whole text, from 0 to its character count, through the text
            // interface.
            EXPECT_EQ(
                accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                Q(label.Text));
        });
}

// Records each message the announcer shows: a screen reader presents a notification as it
// appears (the accessibility event itself needs a platform bridge, which the offscreen platform
// has not; the end-to-end test hears it from Orca).
class AnnouncementRecorder final : public QObject {
public:
    // Records from the filter rather than from the accessibility event, which the offscreen
    // platform does not deliver.
    explicit AnnouncementRecorder(Announcer& announcer) : announcer_(announcer) {
        announcer.installEventFilter(this);
    }
    QStringList Spoken;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The message is read when the announcer is shown, so each entry is what was announced
            // at that moment.
            Spoken.push_back(announcer_.Message());
        }
        // Returning false lets the Show event go on to the announcer unchanged.
        return false;
    }

private:
    Announcer& announcer_;
};

TEST_F(AccessibilityTest, EveryChangeOfTheDisplayIsAnnouncedAndOnlyAChange) {
    MainWindow& window = Started();
    // The window is shown so that the announcer, a child widget, gets Show events at all.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& announcer = *window.findChild<Announcer*>();
    EXPECT_EQ(Accessible(announcer)->role(), QAccessible::Notification);
    AnnouncementRecorder recorder(announcer);
    for (std::int16_t key :
         {Key1, KeyAdd, Key2, KeyEquals, KeyEquals, KeyDivide, Key0, KeyEquals, Key4, KeyReset}) {
        // Traced: 1 shows 1, + keeps it, 2 shows 2, = shows 3, the second = keeps 3, ÷ keeps it, 0
        // shows 0, = shows the error, 4 is refused, reset shows 0, giving six announcements.
        Click(key);
    }
    // "+" and the second "=" leave the display as it was; after the division by zero only
    // reset acts.
    EXPECT_EQ(recorder.Spoken,
              (QStringList{Q(u"1"), Q(u"2"), Q(u"3"), Q(u"0"), Q(u"エラー E"), Q(u"0")}));
}

} // namespace
} // namespace mirtaz::qt::testing
