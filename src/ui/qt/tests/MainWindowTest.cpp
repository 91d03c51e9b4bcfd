/*
 * Checks the started main window: its fixed layout in twips, its display font and its keyboard
 * focus. It also checks the menu tree with its captions, shortcuts and first ticks, the base and
 * point choices, the error mark and the tooltips. Twips turns a rectangle in twips into pixels
 * through ToQRect, so expected positions are written in the same units as the layout. Each table
 * runs through ForEachRow, so a failure names its element.
 */
#include "TableRows.h"
#include "WindowTestSupport.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

namespace mirtaz::qt::testing {
namespace {

using mirtaz::testing::ForEachRow;

QRect Twips(int left, int top, int width, int height) {
    return ToQRect({left, top, width, height});
}

class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, EveryElementStandsAtItsTwipPositionAfterStartUp) {
    MainWindow& window = Started();
    const struct {
        mirtaz::testing::RowSource Source;
        const char* Name;
        QRect Expected;
    } panel[] = {
        {MIRTAZ_ROW, "shapeDisp", Twips(180, 0, 3570, 420)},
        {MIRTAZ_ROW, "lblDisp", Twips(480, 30, 2940, 360)},
        {MIRTAZ_ROW, "lblErr", Twips(240, 30, 180, 360)},
        {MIRTAZ_ROW, "lblPosition", Twips(240, 30, 180, 180)},
        {MIRTAZ_ROW, "lblMode", Twips(240, 210, 180, 180)},
        {MIRTAZ_ROW, "lblMemory", Twips(3480, 30, 195, 180)},
        {MIRTAZ_ROW, "lblStatus", Twips(3480, 210, 195, 180)},
    };
    ForEachRow(
        panel, [](const auto& element) { return element.Name; },
        [&](const auto& element) {
            EXPECT_EQ(Child<QWidget>(element.Name).geometry(), element.Expected);
        });
    // Keys lie seven to a row: key i takes column i % 7 and row i / 7, so key 9 stands at twips
    // (1200, 960). The four rows cover keys 0 to 27 only.
    const int columns[] = {120, 660, 1200, 1740, 2280, 2820, 3360};
    const int rows[] = {540, 960, 1380, 1800};
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        const ui::KeyFace& key = ui::FaceOf(i);
        EXPECT_EQ(window.Key(i).geometry(),
                  Twips(columns[i % 7], rows[i / 7], key.WidthTwips, key.HeightTwips))
            << "key " << i;
    }
    EXPECT_EQ(window.centralWidget()->size(), QSize(264, 152));
    EXPECT_EQ(window.centralWidget()->y(), window.menuBar()->height());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ミルタズ"));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, TheDisplayFaceHoldsSixteenHalfWidthCharacters) {
    const QLabel& display = Child<QLabel>("lblDisp");
    const QFontMetrics metrics(display.font());
    // The minus sign and fifteen digits make sixteen half-width characters. 度 must be exactly two
    // half-widths wide.
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("-123456789012345")), display.width());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("1")) * 2,
              metrics.horizontalAdvance(QStringLiteral("度")));
}

TEST_F(MainWindowTest, OnlyTheClientAreaTakesTheKeyboardFocus) {
    Window();
    QWidget* client = Window().centralWidget();
    EXPECT_NE(client->focusPolicy(), Qt::NoFocus);
    int panelAndKeys = 0;
    // findChildren searches all descendants, so the exact count below also shows that no label or
    // key holds widgets of its own.
    for (QWidget* child : client->findChildren<QWidget*>()) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        ++panelAndKeys;
    }
    EXPECT_EQ(panelAndKeys, 8 + KeyCount)
        << "the rectangle, six labels, the screen reader's announcer and the keys";
    // The focus sits on the client area itself and not on any key picture or label.
    EXPECT_EQ(Window().focusWidget(), client);
}

TEST_F(MainWindowTest, MenuTreeHasItsCaptionsShortcutsAndFirstCheckMarks) {
    QMenuBar* bar = Window().menuBar();
    QStringList top;
    for (QAction* action : bar->actions()) {
        top << action->text();
    }
    EXPECT_EQ(top, (QStringList{Q(u"編集(&E)"), Q(u"動作モード(&M)"), Q(u"ヘルプ(&H)")}));

    const struct {
        mirtaz::testing::RowSource Source;
        const char* Menu;
        QStringList Items;
    } menus[] = {
        {MIRTAZ_ROW, "mnuEdit", {Q(u"コピー(&C)"), Q(u"貼り付け(&P)")}},
        {MIRTAZ_ROW, "mnuMode", {Q(u"進数"), Q(u"小数点位置")}},
        {MIRTAZ_ROW, "mnuNotation", {Q(u"60進数(&S)"), Q(u"12進数(&T)"), Q(u"10進数(&D)")}},
        {MIRTAZ_ROW, "mnuPoint", {Q(u"10進1=1度(&D)"), Q(u"10進1=1分(&M)"), Q(u"10進1=1秒(&S)")}},
        {MIRTAZ_ROW, "mnuHelpMenu", {Q(u"ヘルプ(&H)"), Q(u"バージョン情報(&A)")}},
    };
    ForEachRow(
        menus, [](const auto& menu) { return menu.Menu; },
        [&](const auto& menu) {
            QStringList items;
            for (QAction* action : Child<QMenu>(menu.Menu).actions()) {
                items << action->text();
            }
            EXPECT_EQ(items, menu.Items);
        });

    const struct {
        mirtaz::testing::RowSource Source;
        const char* Item;
        QKeySequence Shortcut;
        bool Checked;
    } items[] = {
        {MIRTAZ_ROW, "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C), false},
        {MIRTAZ_ROW, "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {MIRTAZ_ROW, "mnu60", QKeySequence(Qt::Key_F8), true},
        {MIRTAZ_ROW, "mnu12", QKeySequence(Qt::Key_F7), false},
        {MIRTAZ_ROW, "mnu10", QKeySequence(Qt::Key_F6), false},
        {MIRTAZ_ROW, "mnuDeg", QKeySequence(Qt::Key_F2), false},
        {MIRTAZ_ROW, "mnuMin", QKeySequence(Qt::Key_F3), false},
        {MIRTAZ_ROW, "mnuSec", QKeySequence(Qt::Key_F4), true},
        {MIRTAZ_ROW, "mnuHelp", QKeySequence(Qt::Key_F1), false},
        {MIRTAZ_ROW, "mnuAbout", QKeySequence(), false},
    };
    // Before start-up has applied the settings, and after it with none saved.
    for (bool started : {false, true}) {
        // The same table serves both passes. So the ticks built into the menus must equal those
        // that start-up applies when no settings are saved: 60 and 1 = 1 second.
        if (started) {
            Started();
        }
        ForEachRow(
            items, [](const auto& item) { return item.Item; },
            [&](const auto& item) {
                const QAction& action = Child<QAction>(item.Item);
                EXPECT_EQ(action.shortcut(), item.Shortcut);
                EXPECT_EQ(action.isChecked(), item.Checked) << "started " << started;
                EXPECT_TRUE(action.isEnabled() && action.isVisible());
            });
    }
}

TEST_F(MainWindowTest, ChoosingABaseMovesItsTickAndTheIndicator) {
    Started();
    // Choosing 12 unticks 60 but leaves mnuSec ticked, so the base choice and the point choice
    // keep separate ticks. The mode label follows the base.
    Child<QAction>("mnu12").trigger();
    EXPECT_TRUE(Child<QAction>("mnu12").isChecked());
    EXPECT_FALSE(Child<QAction>("mnu60").isChecked());
    EXPECT_TRUE(Child<QAction>("mnuSec").isChecked());
    EXPECT_EQ(Text("lblMode"), Q(u"12"));
    // The item already ticked stays ticked when chosen again.
    Child<QAction>("mnu12").trigger();
    EXPECT_TRUE(Child<QAction>("mnu12").isChecked());
    // Choosing 1 = 1 degree in base 12 shows 度 in the position label, and the display then reads
    // 0'00'00.
    Child<QAction>("mnuDeg").trigger();
    EXPECT_EQ(Text("lblPosition"), Q(u"度"));
    EXPECT_EQ(Display(), Q(u"0'00'00"));
}

TEST_F(MainWindowTest, TheErrorMarkCoversTheIndicatorsUntilReset) {
    MainWindow& window = Started();
    for (std::int16_t key : {Key1, KeyDivide, Key0, KeyEquals}) {
        Click(key);
    }
    const QLabel& mark = Child<QLabel>("lblErr");
    EXPECT_TRUE(mark.isVisibleTo(&window));
    EXPECT_EQ(mark.text(), Q(u"E"));
    // The mark covers exactly the area of the position and mode labels taken together.
    EXPECT_EQ(mark.geometry(),
              Child<QLabel>("lblPosition").geometry().united(Child<QLabel>("lblMode").geometry()));
    // Above the indicators, hence hiding them.
    const QObjectList siblings = window.centralWidget()->children();
    // Later siblings are painted above earlier ones, and autoFillBackground makes the mark opaque.
    // While it is shown, the indicators beneath cannot be seen.
    EXPECT_GT(siblings.indexOf(&mark), siblings.indexOf(&Child<QLabel>("lblMode")));
    EXPECT_GT(siblings.indexOf(&mark), siblings.indexOf(&Child<QLabel>("lblPosition")));
    EXPECT_TRUE(mark.autoFillBackground());

    Child<QAction>("mnu12").trigger();
    EXPECT_TRUE(mark.isVisibleTo(&window)) << "a change of base keeps the mark";
    // Reset hides the mark and reveals the mode label, already showing the 12 chosen while it was
    // covered.
    Click(KeyReset);
    EXPECT_FALSE(mark.isVisibleTo(&window));
    EXPECT_EQ(Text("lblMode"), Q(u"12"));
}

TEST_F(MainWindowTest, KeysCarryTheirTooltips) {
    MainWindow& window = Started();
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        const ui::KeyFace& key = ui::FaceOf(i);
        // Each key's tooltip must match its face entry. The separator's tooltip is then spelled
        // out as one worked case.
        EXPECT_EQ(window.Key(i).toolTip().toStdU16String(), key.ToolTip) << "key " << i;
    }
    EXPECT_EQ(window.Key(KeySeparator).toolTip(),
              Q(u"度分秒 [ , ] or [ : ] or [ ' ] or [CTRL]+[ . ] or [→]"));
    EXPECT_EQ(Child<QLabel>("lblDisp").toolTip(), Q(u"0"));
}

} // namespace
} // namespace mirtaz::qt::testing
