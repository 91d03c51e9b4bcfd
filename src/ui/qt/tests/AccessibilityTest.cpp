#include "WindowTestSupport.h"

#include "Announcer.h"

#include <QAccessible>

namespace mirtaz::qt::testing {
namespace {

QAccessibleInterface* Accessible(QObject& object) {
    return QAccessible::queryAccessibleInterface(&object);
}

class AccessibilityTest : public WindowTest {};

TEST_F(AccessibilityTest, KeysArePushButtonsNamedByTheirFunctionThatPressLikeTheMouse) {
    MainWindow& window = Started();
    const struct {
        std::int16_t Key;
        const char16_t* Name;
        const char16_t* Description; // the face, where it says more than the name
    } keys[] = {
        {KeyToDecimal, u"10進数に変換", u"10"},  {Key7, u"7", u""},
        {KeyEquals, u"計算/60進数に変換", u"="}, {KeyReset, u"リセット", u"AC"},
        {KeySeparator, u"度分秒", u":"},         {KeyPoint, u"小数点", u"•"},
    };
    for (const auto& key : keys) {
        QAccessibleInterface* button = Accessible(window.Key(key.Key));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button) << "key " << key.Key;
        EXPECT_EQ(button->text(QAccessible::Name), Q(key.Name)) << "key " << key.Key;
        EXPECT_EQ(button->text(QAccessible::Description), Q(key.Description)) << "key " << key.Key;
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_EQ(button->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }

    for (std::int16_t key : {Key1, KeyDivide, Key0, KeyEquals, Key5}) {
        Accessible(window.Key(key))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(Child<QLabel>("lblErr").isVisibleTo(&window)) << "the guard holds";
    EXPECT_EQ(window.Engine().State().LastKey, KeyEquals);
    EXPECT_TRUE(PressedKeys().empty()) << "the press ends with a release";
    Accessible(window.Key(KeyReset))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Child<QLabel>("lblErr").isVisibleTo(&window));
}

TEST_F(AccessibilityTest, PanelLabelsAreNamedForWhatTheyShowAndHoldTheirCaptionAsText) {
    Started();
    Click(Key1);
    Click(KeyAdd);
    Click(KeyMemoryAdd);
    const struct {
        const char* Label;
        const char16_t* Name;
        const char16_t* Text;
    } labels[] = {
        {"lblDisp", u"表示", u"1"},        {"lblErr", u"エラー", u""},
        {"lblMode", u"進数", u"60"},       {"lblPosition", u"小数点位置", u"秒"},
        {"lblMemory", u"メモリー", u"Ｍ"}, {"lblStatus", u"演算", u"＋"},
    };
    for (const auto& label : labels) {
        QAccessibleInterface* accessible = Accessible(Child<QLabel>(label.Label));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::StaticText) << label.Label;
        EXPECT_EQ(accessible->text(QAccessible::Name), Q(label.Name)) << label.Label;
        ASSERT_NE(accessible->textInterface(), nullptr) << label.Label;
        EXPECT_EQ(
            accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
            Q(label.Text))
            << label.Label;
    }
}

// Records each message the announcer shows: a screen reader presents a notification as it
// appears (the accessibility event itself needs a platform bridge, which the offscreen platform
// has not; the end-to-end test hears it from Orca).
class AnnouncementRecorder final : public QObject {
public:
    explicit AnnouncementRecorder(Announcer& announcer) : announcer_(announcer) {
        announcer.installEventFilter(this);
    }
    QStringList Spoken;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            Spoken.push_back(announcer_.Message());
        }
        return false;
    }

private:
    Announcer& announcer_;
};

TEST_F(AccessibilityTest, EveryChangeOfTheDisplayIsAnnouncedAndOnlyAChange) {
    MainWindow& window = Started();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& announcer = *window.findChild<Announcer*>();
    EXPECT_EQ(Accessible(announcer)->role(), QAccessible::Notification);
    AnnouncementRecorder recorder(announcer);
    for (std::int16_t key :
         {Key1, KeyAdd, Key2, KeyEquals, KeyEquals, KeyDivide, Key0, KeyEquals, Key4, KeyReset}) {
        Click(key);
    }
    // "+" and the second "=" leave the display as it was; after the division by zero only
    // reset acts.
    EXPECT_EQ(recorder.Spoken,
              (QStringList{Q(u"1"), Q(u"2"), Q(u"3"), Q(u"0"), Q(u"エラー E"), Q(u"0")}));
}

} // namespace
} // namespace mirtaz::qt::testing
