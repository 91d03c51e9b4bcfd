#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QScreen>

namespace mirtaz::qt::testing {
namespace {

class StartUpTest : public WindowTest {};

TEST_F(StartUpTest, FirstStartWithoutSettingsShowsZeroInBase60SecondMode) {
    MainWindow& window = Started();
    EXPECT_EQ(Display(), Q(u"0"));
    EXPECT_EQ(Text("lblStatus"), QString());
    EXPECT_EQ(Text("lblMemory"), QString());
    EXPECT_EQ(Text("lblMode"), Q(u"60"));
    EXPECT_EQ(Text("lblPosition"), Q(u"秒"));
    EXPECT_FALSE(Child<QLabel>("lblErr").isVisibleTo(&window));
    EXPECT_EQ(Text("lblErr"), QString());
    EXPECT_TRUE(Child<QAction>("mnu60").isChecked());
    EXPECT_TRUE(Child<QAction>("mnuSec").isChecked());
    const CalcState& state = window.Engine().State();
    EXPECT_EQ(state.CurrentKey, KeyEquals);
    EXPECT_EQ(state.LastKey, KeyEquals);
    EXPECT_EQ(state.MemoryValue, 0);
    EXPECT_EQ(state.CurrentValue, 0);
    EXPECT_EQ(state.Accumulator, 0);
    EXPECT_TRUE(PressedKeys().empty());
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST_F(StartUpTest, SavedSettingsGiveTheNotationAndThePosition) {
    WriteSettings("[Window]\nTop=1500\nLeft=3000\n[Mode]\nDisplaySystem=12\nPointPosition=2\n");
    MainWindow& window = Started();
    EXPECT_EQ(Display(), Q(u"0'00'00"));
    EXPECT_EQ(Text("lblMode"), Q(u"12"));
    EXPECT_EQ(Text("lblPosition"), Q(u"度"));
    EXPECT_TRUE(Child<QAction>("mnu12").isChecked());
    EXPECT_TRUE(Child<QAction>("mnuDeg").isChecked());
    EXPECT_FALSE(Child<QAction>("mnu60").isChecked());
    EXPECT_FALSE(Child<QAction>("mnuSec").isChecked());
    EXPECT_EQ(window.pos(), QPoint(200, 100));
    EXPECT_EQ(window.centralWidget()->size(), QSize(264, 152));
}

TEST_F(StartUpTest, APositionOffEveryScreenComesBackToThePrimaryScreen) {
    WriteSettings("[Window]\nTop=-30000\nLeft=30000\n");
    MainWindow& window = Started();
    EXPECT_EQ(window.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

TEST_F(StartUpTest, ASecondCopyReadsNothingAndLeavesTheWindowAsDesigned) {
    WriteSettings("[Mode]\nDisplaySystem=12\n");
    FakeInstance another(false);
    MainWindow& window = Window();
    const int asked = folders.Asked;
    EXPECT_FALSE(window.Session().StartUp(another));
    EXPECT_EQ(folders.Asked, asked) << "the settings were looked for";
    EXPECT_EQ(Display(), Q(u"-123456789012345"));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartUpTest, TheFirstDigitBeginsANewEntryAndEqualsChangesNothing) {
    Started();
    Click(KeyEquals);
    EXPECT_EQ(Display(), Q(u"0"));
    Click(Key7);
    EXPECT_EQ(Display(), Q(u"7"));
}

TEST_F(StartUpTest, ClosingSavesTheNotationAndPositionAndClosesTheAboutWindow) {
    MainWindow& window = Started();
    Child<QAction>("mnu10").trigger();
    Child<QAction>("mnuDeg").trigger();
    window.move(-1, 20);
    window.About().Show();
    ASSERT_TRUE(window.About().IsOpen());
    window.close();
    EXPECT_FALSE(window.About().IsOpen());
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("Top=300"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Left=-15"), std::string::npos) << saved;
    EXPECT_NE(saved.find("DisplaySystem=10"), std::string::npos) << saved;
    EXPECT_NE(saved.find("PointPosition=2"), std::string::npos) << saved;
}

TEST_F(StartUpTest, AMinimisedWindowSavesThePositionReadAtStart) {
    WriteSettings("[Window]\nTop=150\nLeft=450\n");
    MainWindow& window = Started();
    window.showMinimized();
    window.move(90, 90);
    window.close();
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("Top=150"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Left=450"), std::string::npos) << saved;
}

TEST_F(StartUpTest, ANotationCommandCompletesThePendingOperation) {
    Started();
    for (std::int16_t key : {Key5, KeyAdd, Key3}) {
        Click(key);
    }
    Child<QAction>("mnu60").trigger();
    EXPECT_EQ(Display(), Q(u"8"));
    EXPECT_EQ(Text("lblStatus"), QString());
}

} // namespace
} // namespace mirtaz::qt::testing
