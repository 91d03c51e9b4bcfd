// The session between the engine and a shell that records what it is told: start-up and
// shut-down in their order, the keypad's and the keyboard's presses and releases, the menu
// commands, and what a screen reader hears.
#include "FakeServices.h"
#include "KeyScript.h"
#include "LayoutPrinters.h"
#include "RecordingShell.h"
#include "TableRows.h"
#include "TempFolders.h"
#include "ui/CalculatorSession.h"
#include "ui/HelpCommand.h"
#include "ui/KeyFaces.h"
#include "ui/KeypadLayout.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

namespace mirtaz::ui::testing {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// The settings folders, each request for them written into the shell's calls, so that the
// order of reading and saving shows beside what the shell was told.
class LoggedFolders final : public SettingsFolders {
public:
    // Holds a reference to the calls vector, so that vector must outlive this object. The fixture
    // guarantees it by declaring shell before folders.
    explicit LoggedFolders(std::vector<std::string>& calls) : calls_(calls) {}
    // Each request logs "Folders" before answering from the temporary folders. A test can then
    // count reads and place them among the shell's calls.
    std::filesystem::path ProgramFolder() const override {
        calls_.push_back("Folders");
        return Temp.ProgramFolder();
    }
    std::filesystem::path UserConfigFolder() const override {
        calls_.push_back("Folders");
        return Temp.UserConfigFolder();
    }
    mirtaz::testing::TempFolders Temp;

private:
    std::vector<std::string>& calls_;
};

class SessionTest : public ::testing::Test {
protected:
    void WriteSettings(const std::string& text) {
        // The temporary ofstream is flushed and closed at the end of the statement, so the file is
        // complete before StartUp reads it.
        std::ofstream(folders.Temp.Path("program") / "Mirtaz.ini") << text;
    }
    // A missing file reads as an empty string. Tests rely on this after removing the file to show
    // that nothing was saved again.
    std::string SavedSettings() const {
        std::ifstream file(folders.Temp.Path("program") / "Mirtaz.ini");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // FakeInstance built without arguments is the copy that may run. EXPECT rather than ASSERT is
    // used so the helper can still return the session.
    CalculatorSession& Started() {
        FakeInstance alone;
        EXPECT_TRUE(session.StartUp(alone));
        return session;
    }
    std::string Display() const { return shell.Caption("lblDisp"); }

    RecordingShell shell;
    RecordingClipboard clipboard;
    RecordingMessages messages;
    RecordingLauncher launcher;
    // The members are built in declaration order: shell's Calls exists before folders binds to it,
    // and session is built last from references to all of them.
    LoggedFolders folders{shell.Calls};
    CalculatorSession session{shell, {clipboard, messages, launcher, folders}};
};

TEST_F(SessionTest, StartUpReadsTheSettingsLaysOutTheKeysPlacesTheWindowThenShowsIt) {
    // The position is stored in twips. The test expects Left 3000 and Top 1500 to become the move
    // to pixel (200, 100), that is 15 twips per pixel.
    WriteSettings("[Window]\nTop=1500\nLeft=3000\n[Mode]\nDisplaySystem=12\nPointPosition=2\n");
    shell.FrameWidth = 2;
    shell.FrameHeight = 40;
    Started();

    // Read first; keys placed in order, then their tooltips; height before width; the move;
    // the engine's start-up shown; the window last.
    const std::vector<std::string>& calls = shell.Calls;
    // The first PlaceKey marks the start of the layout. Every later check indexes Calls relative
    // to it, expecting the keys' placings to run consecutively.
    const int placed = shell.At("PlaceKey 0");
    ASSERT_GE(placed, 0);
    EXPECT_EQ(shell.At("Folders"), 0) << "the settings first";
    // If every "Folders" entry comes before the first PlaceKey, the settings were read entirely
    // before the layout began.
    EXPECT_EQ(std::count(calls.begin(), calls.begin() + placed, "Folders"),
              std::count(calls.begin(), calls.end(), "Folders"))
        << "the settings are read once, before the layout";
    for (int key = 0; key < KeyCount; ++key) {
        EXPECT_EQ(calls[static_cast<std::size_t>(placed + key)], "PlaceKey " + std::to_string(key));
        EXPECT_EQ(calls[static_cast<std::size_t>(placed + KeyCount + key)],
                  "KeyToolTip " + std::to_string(key));
    }
    // This is the index just past the last tooltip: KeyCount placings, then KeyCount tooltips.
    const std::size_t after = static_cast<std::size_t>(placed + 2 * KeyCount);
    EXPECT_EQ(calls[after], "ClientHeight 2280");
    EXPECT_EQ(calls[after + 1], "ClientWidth 3960");
    EXPECT_EQ(calls[after + 2], "Move 200,100");
    EXPECT_EQ(calls.back(), "ShowWindow");
    // The display caption must come after the move, so the engine's state is shown only once the
    // window is in place.
    EXPECT_GT(shell.At("Caption lblDisp"), static_cast<int>(after + 2));

    for (std::int16_t key = 0; key < KeyCount; ++key) {
        EXPECT_EQ(shell.Places[static_cast<std::size_t>(key)], KeyPlace(key));
        EXPECT_EQ(shell.KeyToolTips[static_cast<std::size_t>(key)], FaceOf(key).ToolTip);
    }
    // The outer rectangle is the move's position with the client size in pixels plus FrameWidth 2
    // and FrameHeight 40.
    EXPECT_EQ(shell.Frame_.Outer, (PixelRect{200, 100, 264 + 2, 152 + 40}));
    EXPECT_TRUE(shell.Shown);
}

struct StartRow {
    mirtaz::testing::RowSource Source;
    const char* Settings;
    const char* Display;
    const char* Mode;
    const char* Position;
    const char* Ticked[2];
    PixelPoint Placed;
};

// Each row gives the settings text, the expected display, mode and position captions, the two
// ticked menu items, and where the window lands.
TEST_F(SessionTest, TheStartedPanelShowsTheLoadedNotation) {
    const StartRow rows[] = {
        {MIRTAZ_ROW, "", "0", "60", "秒", {"mnu60", "mnuSec"}, {0, 0}},
        {MIRTAZ_ROW,
         "[Mode]\nDisplaySystem=12\nPointPosition=2\n",
         "0'00'00",
         "12",
         "度",
         {"mnu12", "mnuDeg"},
         {0, 0}},
        {MIRTAZ_ROW, "[Mode]\nDisplaySystem=10\n", "0", "10", "秒", {"mnu10", "mnuSec"}, {0, 0}},
        {MIRTAZ_ROW,
         "[Mode]\nPointPosition=1\n",
         "0'00'00",
         "60",
         "分",
         {"mnu60", "mnuMin"},
         {0, 0}},
        // A monitor since unplugged: onto the primary screen's available area.
        {MIRTAZ_ROW,
         "[Window]\nTop=-30000\nLeft=30000\n",
         "0",
         "60",
         "秒",
         {"mnu60", "mnuSec"},
         {0, 0}},
        {MIRTAZ_ROW,
         "[Window]\nTop=300\nLeft=-15\n",
         "0",
         "60",
         "秒",
         {"mnu60", "mnuSec"},
         {-1, 20}},
    };
    // The rows are named by their settings text, so a failure names the file contents that caused
    // it.
    ForEachRow(
        rows, [](const StartRow& row) { return row.Settings; },
        [&](const StartRow& row) {
            // Each row builds its own shell, folders and session, so no row sees another's
            // settings or calls. Only the fixture's services are shared.
            RecordingShell shell;
            LoggedFolders folders(shell.Calls);
            std::ofstream(folders.Temp.Path("program") / "Mirtaz.ini") << row.Settings;
            CalculatorSession session(shell, {clipboard, messages, launcher, folders});
            FakeInstance alone;
            ASSERT_TRUE(session.StartUp(alone));
            EXPECT_EQ(shell.Caption("lblDisp"), row.Display);
            EXPECT_EQ(shell.Caption("lblMode"), row.Mode);
            EXPECT_EQ(shell.Caption("lblPosition"), row.Position);
            EXPECT_EQ(shell.Caption("lblStatus"), "");
            EXPECT_EQ(shell.Caption("lblMemory"), "");
            EXPECT_EQ(shell.Caption("lblErr"), "");
            EXPECT_FALSE(shell.Visible.at("lblErr"));
            EXPECT_EQ(ToUtf8(shell.ToolTips.at("lblDisp")), row.Display);
            // Every menu check mark is told: exactly six items, and only the two named in the row
            // are ticked.
            for (const auto& [name, checked] : shell.Checked) {
                EXPECT_EQ(checked, name == row.Ticked[0] || name == row.Ticked[1]) << name;
            }
            EXPECT_EQ(shell.Checked.size(), 6u);
            // Left=-15 and Top=300 twips become pixel (-1, 20). Positions of -30000 and 30000 lie
            // off every screen and land at (0, 0).
            EXPECT_EQ(shell.Frame_.Outer.TopLeft(), row.Placed);
            // After start-up the engine looks as if "=" was last pressed, with nothing in memory.
            const CalcState& state = session.Engine().State();
            EXPECT_EQ(state.LastKey, KeyEquals);
            EXPECT_EQ(state.CurrentKey, KeyEquals);
            EXPECT_EQ(state.MemoryValue, 0);
            EXPECT_TRUE(shell.PressedKeys().empty());
        });
}

// The second copy logs not even a "Folders" request, so the settings are never read. The engine
// keeps its design text.
TEST_F(SessionTest, ASecondCopyReadsNothingAndTheShellIsToldNothing) {
    WriteSettings("[Mode]\nDisplaySystem=12\n");
    FakeInstance another(false);
    EXPECT_FALSE(session.StartUp(another));
    EXPECT_TRUE(shell.Calls.empty());
    EXPECT_EQ(session.Engine().Display().lblDisp, u"-123456789012345");
}

// ShowState before StartUp sends the engine's design texts: the error mark visible, base 60 and
// seconds ticked.
TEST_F(SessionTest, BeforeStartUpThePanelShowsItsDesignTexts) {
    session.ShowState();
    EXPECT_EQ(Display(), "-123456789012345");
    EXPECT_EQ(shell.Caption("lblErr"), "E");
    EXPECT_TRUE(shell.Visible.at("lblErr"));
    EXPECT_TRUE(shell.Checked.at("mnu60"));
    EXPECT_TRUE(shell.Checked.at("mnuSec"));
    EXPECT_FALSE(shell.Checked.at("mnu12"));
}

// The window is set to pixel (-1, 20), so the save must write Left=-15 and Top=300 twips.
// OnCloseAbout checks that no file exists yet when the About window closes.
TEST_F(SessionTest, ShutDownClosesTheAboutWindowThenSavesOnce) {
    Started();
    session.Choose(FindMenuItem("mnu10"));
    session.Choose(FindMenuItem("mnuDeg"));
    session.Choose(FindMenuItem("mnuAbout"));
    ASSERT_TRUE(shell.AboutOpen);
    shell.Frame_.Outer.Left = -1;
    shell.Frame_.Outer.Top = 20;
    bool savedBeforeClosing = true;
    shell.OnCloseAbout = [&] { savedBeforeClosing = !SavedSettings().empty(); };

    session.ShutDown();
    EXPECT_FALSE(shell.AboutOpen);
    EXPECT_FALSE(savedBeforeClosing);
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("Top=300"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Left=-15"), std::string::npos) << saved;
    EXPECT_NE(saved.find("DisplaySystem=10"), std::string::npos) << saved;
    EXPECT_NE(saved.find("PointPosition=2"), std::string::npos) << saved;

    // A second request (the session ending after the window closed) does nothing.
    std::filesystem::remove(folders.Temp.Path("program") / "Mirtaz.ini");
    const std::size_t calls = shell.Calls.size();
    session.ShutDown();
    EXPECT_EQ(shell.Calls.size(), calls);
    EXPECT_TRUE(SavedSettings().empty());
}

// Pixel (10, 20) must be saved as Left=150 and Top=300. Unlike ShutDown, a checkpoint leaves the
// About window open.
TEST_F(SessionTest, ACheckpointSavesAsShutDownDoesAndTheProgramRunsOn) {
    Started();
    session.Choose(FindMenuItem("mnu12"));
    session.Choose(FindMenuItem("mnuAbout"));
    shell.Frame_.Outer.Left = 10;
    shell.Frame_.Outer.Top = 20;
    session.Checkpoint();
    EXPECT_TRUE(shell.AboutOpen);
    std::string saved = SavedSettings();
    EXPECT_NE(saved.find("DisplaySystem=12"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Top=300"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Left=150"), std::string::npos) << saved;

    // What changes after it is saved at the shut-down; nothing after that.
    session.Choose(FindMenuItem("mnu10"));
    session.ShutDown();
    EXPECT_NE(SavedSettings().find("DisplaySystem=10"), std::string::npos);
    std::filesystem::remove(folders.Temp.Path("program") / "Mirtaz.ini");
    session.Checkpoint();
    EXPECT_TRUE(SavedSettings().empty());
}

// CloseAbout throws here. Google Test would fail the test if the exception left ShutDown, so the
// test passes only if ShutDown absorbs it and still saves.
TEST_F(SessionTest, AnAboutWindowThatWillNotCloseStillLetsTheSettingsBeSaved) {
    Started();
    shell.CloseAboutFails = true;
    session.Choose(FindMenuItem("mnu12"));
    session.ShutDown();
    EXPECT_NE(SavedSettings().find("DisplaySystem=12"), std::string::npos);
}

struct StateRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    WindowState State;
    bool PositionKnown;
    const char* Top;
    const char* Left;
};

// The frame is moved to pixel (80, 40). Only a normal window with a known position saves it, as
// Left=1200 and Top=600. The other rows keep the loaded Left=450 and Top=150.
TEST_F(SessionTest, OnlyANormalWindowWhosePositionIsKnownSavesItsPosition) {
    const StateRow rows[] = {
        {MIRTAZ_ROW, "normal", WindowState::Normal, true, "Top=600", "Left=1200"},
        {MIRTAZ_ROW, "minimised", WindowState::Minimised, true, "Top=150", "Left=450"},
        {MIRTAZ_ROW, "maximised", WindowState::Maximised, true, "Top=150", "Left=450"},
        {MIRTAZ_ROW, "position untold", WindowState::Normal, false, "Top=150", "Left=450"},
    };
    ForEachRow(
        rows, [](const StateRow& row) { return row.What; },
        [&](const StateRow& row) {
            RecordingShell shell;
            LoggedFolders folders(shell.Calls);
            const std::filesystem::path file = folders.Temp.Path("program") / "Mirtaz.ini";
            std::ofstream(file) << "[Window]\nTop=150\nLeft=450\n";
            CalculatorSession session(shell, {clipboard, messages, launcher, folders});
            FakeInstance alone;
            ASSERT_TRUE(session.StartUp(alone));
            shell.Frame_.Outer.Left = 80;
            shell.Frame_.Outer.Top = 40;
            shell.Frame_.State = row.State;
            shell.Frame_.PositionKnown = row.PositionKnown;
            session.ShutDown();
            std::stringstream saved;
            saved << std::ifstream(file).rdbuf();
            EXPECT_NE(saved.str().find(row.Top), std::string::npos) << saved.str();
            EXPECT_NE(saved.str().find(row.Left), std::string::npos) << saved.str();
        });
}

// While a key is shown pressed, a second mouse press on it is ignored. After a release, the same
// key acts again, which is how a double-click's second press counts.
TEST_F(SessionTest, AMousePressPressesTheKeyUnlessItShowsPressedAndAReleaseShowsAllUp) {
    Started();
    session.MousePress(Key7);
    EXPECT_EQ(shell.PressedKeys(), std::vector<int>{Key7});
    EXPECT_EQ(session.Engine().State().LastKey, Key7);
    session.MousePress(Key7); // the pressed picture ignores a second button
    EXPECT_EQ(Display(), "7");
    session.MouseRelease();
    EXPECT_TRUE(shell.PressedKeys().empty());
    // A double-click's second press counts.
    session.MousePress(Key7);
    session.MouseRelease();
    EXPECT_EQ(Display(), "77");

    // A key held on the keyboard shows pressed: a click on it waits for the release.
    session.KeyDown(56, 0); // the 8 of the main keyboard
    session.MousePress(Key8);
    EXPECT_EQ(Display(), "778");
    session.MousePress(Key9);
    EXPECT_EQ(shell.PressedKeys(), (std::vector<int>{Key8, Key9}));
    session.MouseRelease();
    EXPECT_TRUE(shell.PressedKeys().empty());
    EXPECT_EQ(Display(), "7789");
    // Presses outside 0..KeyCount-1 are ignored before reaching the shell, whose `at` would throw.
    session.MousePress(-1);
    session.MousePress(KeyCount);
    EXPECT_TRUE(shell.PressedKeys().empty()) << "no such key";
}

// 1 ÷ 0 = puts up the error mark. After that a key picture still moves, but LastKey stays
// KeyEquals, Delete does nothing, and a notation command changes the mode without clearing the
// mark.
TEST_F(SessionTest, WithTheErrorMarkShownEveryKeyMovesButOnlyResetActs) {
    Started();
    for (std::int16_t key : {Key1, KeyDivide, Key0, KeyEquals}) {
        session.MousePress(key);
        session.MouseRelease();
    }
    ASSERT_TRUE(shell.Visible.at("lblErr"));
    session.MousePress(Key3);
    EXPECT_EQ(shell.PressedKeys(), std::vector<int>{Key3});
    session.MouseRelease();
    EXPECT_EQ(session.Engine().State().LastKey, KeyEquals);
    session.KeyDown(46, 0); // Delete: clear
    session.KeyUp();
    EXPECT_EQ(session.Engine().State().LastKey, KeyEquals);
    session.Choose(FindMenuItem("mnu12"));
    EXPECT_TRUE(shell.Visible.at("lblErr")) << "a notation command keeps the mark";
    EXPECT_EQ(shell.Caption("lblMode"), "12");
    session.KeyDown(27, 0); // Esc: reset
    EXPECT_FALSE(shell.Visible.at("lblErr"));
    EXPECT_EQ(Display(), "0");
}

struct KeyRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    std::int16_t Code;
    std::int16_t Modifiers;
    std::vector<int> Pressed;
    const char* Display;
};

TEST_F(SessionTest, AKeyboardKeyIsMappedThenPressedAndAnyKeyUpReleasesAll) {
    Started();
    // Codes are Windows virtual keys: 53 and 101 are the main and numeric-pad 5, 38 is Up and 120
    // is F9. Rows that expect no pressed key check that the command ran without moving a picture.
    const KeyRow rows[] = {
        {MIRTAZ_ROW, "digit 5", 53, 0, {Key5}, "5"},
        {MIRTAZ_ROW, "numeric-pad 5", 101, 0, {Key5}, "5"},
        {MIRTAZ_ROW, "Shift+7: the JIS apostrophe", 55, ShiftBit, {KeySeparator}, "'"},
        {MIRTAZ_ROW, "Ctrl+6: base 60, no picture moves", 54, CtrlBit, {}, "0"},
        {MIRTAZ_ROW, "F9 is not bound", 120, 0, {}, "0"},
        {MIRTAZ_ROW, "nor Alt combinations", 53, AltBit, {}, "0"},
        {MIRTAZ_ROW, "Up: a larger unit, no picture moves", 38, 0, {}, "0'00'00"},
    };
    ForEachRow(
        rows, [](const KeyRow& row) { return row.What; },
        [&](const KeyRow& row) {
            // Esc and its release reset the engine before each row, so every row starts from "0".
            session.KeyDown(27, 0);
            session.KeyUp();
            session.KeyDown(row.Code, row.Modifiers);
            EXPECT_EQ(shell.PressedKeys(), row.Pressed);
            EXPECT_EQ(Display(), row.Display);
            session.KeyUp();
            EXPECT_TRUE(shell.PressedKeys().empty());
        });
}

TEST_F(SessionTest, NotationCommandsCompleteThePendingOperationAndMoveTheirTicks) {
    Started();
    // 5 + 3 leaves the addition pending. Choosing even the already-ticked base completes it,
    // giving 8.
    for (std::int16_t key : {Key5, KeyAdd, Key3}) {
        session.MousePress(key);
        session.MouseRelease();
    }
    // Calls is cleared so that At looks only at what the menu commands sent.
    shell.Calls.clear();
    session.Choose(FindMenuItem("mnu60")); // the item already ticked runs all the same
    EXPECT_EQ(Display(), "8");
    EXPECT_EQ(shell.Caption("lblStatus"), "");
    EXPECT_EQ(shell.At("KeyDown 20"), -1) << "no key picture moves";
    session.Choose(FindMenuItem("mnu12"));
    EXPECT_TRUE(shell.Checked.at("mnu12"));
    EXPECT_FALSE(shell.Checked.at("mnu60"));
    EXPECT_TRUE(shell.Checked.at("mnuSec"));
    session.Choose(FindMenuItem("mnuDeg"));
    EXPECT_TRUE(shell.Checked.at("mnuDeg"));
    EXPECT_FALSE(shell.Checked.at("mnuSec"));
    EXPECT_EQ(shell.Caption("lblPosition"), "度");
    // Changing the unit to degrees keeps the value 8 and shows it as "8'00'00".
    EXPECT_EQ(Display(), "8'00'00") << "the same number, read in the new unit";
    session.Choose(FindMenuItem("mnuMode")); // opening a menu does nothing
    EXPECT_EQ(Display(), "8'00'00");
}

TEST_F(SessionTest, CopyAndPasteGoThroughTheClipboardAndLeaveTheKeysAlone) {
    Started();
    session.Choose(FindMenuItem("mnuDeg"));
    // In degree mode, 1 ' 3 0 = gives "1'30'00", which copy puts on the clipboard unchanged.
    for (std::int16_t key : {Key1, KeySeparator, Key3, Key0, KeyEquals}) {
        session.MousePress(key);
        session.MouseRelease();
    }
    session.Choose(FindMenuItem("mnuCopy"));
    EXPECT_EQ(ToUtf8(clipboard.Text), "1'30'00");
    // The pasted text uses degree, minute and second marks and arrives shown with apostrophes.
    // CurrentKey is unchanged and no message is shown.
    clipboard.Text = u"12°34′56.5″";
    const std::int16_t currentKey = session.Engine().State().CurrentKey;
    shell.Calls.clear();
    session.Choose(FindMenuItem("mnuPaste"));
    EXPECT_EQ(Display(), "12'34'56.5");
    EXPECT_EQ(ToUtf8(shell.ToolTips.at("lblDisp")), "12'34'56.5");
    EXPECT_EQ(session.Engine().State().CurrentKey, currentKey);
    EXPECT_EQ(shell.At("KeyDown 20"), -1) << "no key picture moves";
    EXPECT_TRUE(messages.Shown.empty());
}

// A clipboard whose owner keeps each paste waiting: meanwhile `During` runs once (the inputs the
// shell delivers while the read waits); then the next of `Reads` is given, or Cancelled when the
// session cancelled the read.
class WaitingClipboard final : public ClipboardService {
public:
    bool PutText(std::u16string_view) override { return true; }
    // Each read clears the cancel flag, runs During at most once and consumes one entry of Reads.
    // The read is reported Cancelled if CancelGetText was called while During ran.
    ClipboardText GetText() override {
        cancelled_ = false;
        if (During) {
            // During is moved out and cleared before it runs, so a paste chosen inside it does not
            // run it again when that paste's read comes.
            const std::function<void()> during = std::move(During);
            During = nullptr;
            during();
        }
        ClipboardText read = Reads.front();
        Reads.pop_front();
        return cancelled_ ? ClipboardText{ClipboardText::Result::Cancelled, {}} : read;
    }
    void CancelGetText() override {
        cancelled_ = true;
        ++Cancels;
    }
    std::function<void()> During;
    std::deque<ClipboardText> Reads;
    int Cancels = 0;

private:
    bool cancelled_ = false;
};

// This fixture's own session, built on the waiting clipboard, hides SessionTest's session. Every
// helper here drives this one, while the shell, messages, launcher and folders are shared.
class PasteUnderWayTest : public SessionTest {
protected:
    PasteUnderWayTest() {
        FakeInstance alone;
        EXPECT_TRUE(session.StartUp(alone));
        // Base 60, second mode, an entry of 7 open.
        session.MousePress(Key7);
        session.MouseRelease();
    }
    void TypeDigit(char digit) {
        // For '0'..'9' the character code equals the digit key's virtual-key code, as 53 for the 5
        // in the keyboard table shows.
        session.KeyDown(static_cast<std::int16_t>(digit), 0);
        session.KeyUp();
    }
    void Paste() { session.Choose(FindMenuItem("mnuPaste")); }

    WaitingClipboard waiting;
    CalculatorSession session{shell, {waiting, messages, launcher, folders}};
};

constexpr std::int16_t Escape = 27;

// The inputs given during the wait are queued: "7 0" shows that none had acted. Afterwards they
// run in order after the paste. The nested paste reads the second entry, 4, and the final 2 starts
// a new entry.
TEST_F(PasteUnderWayTest, InputsThatArriveDuringAPasteActAfterItInTheirOrder) {
    using R = ClipboardText::Result;
    waiting.Reads = {{R::Text, u"3"}, {R::Text, u"4"}};
    std::string meanwhile;
    waiting.During = [&] {
        TypeDigit('1');
        session.MousePress(KeyEquals);
        session.MouseRelease();
        Paste();
        TypeDigit('2');
        meanwhile = Display() + " " + std::to_string(shell.PressedKeys().size());
    };
    Paste();
    EXPECT_EQ(meanwhile, "7 0") << "nothing acts while the paste waits";
    // 3 pasted, 1 appended, "=" ends the entry, 4 pasted, and 2 starts a new entry.
    EXPECT_EQ(Display(), "2");
    EXPECT_EQ(session.Engine().State().CurrentValue, 4) << "the second paste came before the 2";
    EXPECT_EQ(waiting.Cancels, 0);
    EXPECT_TRUE(messages.Shown.empty());
}

// Pasting is true only while the read waits and is turned off once the paste's text is shown.
TEST_F(PasteUnderWayTest, TheWindowShowsItselfBusyWhileAPasteIsUnderWay) {
    waiting.Reads = {{ClipboardText::Result::Text, u"3"}};
    bool busyMeanwhile = false;
    waiting.During = [&] { busyMeanwhile = shell.Pasting; };
    Paste();
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(shell.Pasting);
    EXPECT_EQ(Display(), "3");
}

// An Esc during the wait cancels the read instead of resetting. The queued 4 then extends the open
// 7 to "74".
TEST_F(PasteUnderWayTest, EscCancelsAPasteUnderWayAndTheDisplayStaysAsItWas) {
    waiting.Reads = {{ClipboardText::Result::Text, u"3"}};
    waiting.During = [&] {
        session.KeyDown(Escape, 0);
        session.KeyUp();
        TypeDigit('4');
    };
    Paste();
    EXPECT_EQ(waiting.Cancels, 1);
    EXPECT_EQ(Display(), "74") << "not reset by the Esc, and the entry goes on";
    EXPECT_TRUE(messages.Shown.empty());
    // Without a paste under way, Esc is the clear key again.
    session.KeyDown(Escape, 0);
    EXPECT_EQ(Display(), "0");
}

// A shut-down during the wait cancels the read and saves only after the paste ends. Neither the
// mnu12 chosen before it nor the 4 after it acts: the display stays "7" and base 60 is saved. The
// About window is still closed.
TEST_F(PasteUnderWayTest, ClosingDuringAPasteCancelsItThenShutsDownAsClosingDoes) {
    waiting.Reads = {{ClipboardText::Result::Text, u"3"}};
    session.Choose(FindMenuItem("mnuAbout"));
    bool savedMeanwhile = true;
    waiting.During = [&] {
        session.Choose(FindMenuItem("mnu12"));
        session.ShutDown();
        TypeDigit('4');
        savedMeanwhile = !SavedSettings().empty();
    };
    Paste();
    EXPECT_EQ(waiting.Cancels, 1);
    EXPECT_FALSE(savedMeanwhile) << "the shut-down waits for the paste to end";
    EXPECT_FALSE(shell.AboutOpen);
    EXPECT_EQ(Display(), "7");
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("DisplaySystem=60"), std::string::npos)
        << "inputs that waited behind the close are dropped: " << saved;
}

TEST_F(SessionTest, HelpStartsTheViewerOnTheHelpFileThenClosesTheAboutWindow) {
    Started();
    session.Choose(FindMenuItem("mnuAbout"));
    // Choosing About again while it is open calls OpenAbout again, as AboutOpenings counts.
    session.Choose(FindMenuItem("mnuAbout"));
    EXPECT_EQ(shell.AboutOpenings, 2) << "the shell brings the open one to the front";
    shell.Calls.clear();
    // Help starts the platform's viewer on the help file found from the program folder, then
    // closes the About window as its last call.
    session.Choose(FindMenuItem("mnuHelp"));
    ASSERT_EQ(launcher.Started.size(), 1u);
    const HelpViewer viewer = PlatformHelpViewer(folders.Temp.ProgramFolder());
    EXPECT_EQ(launcher.Started[0].first, viewer.Program);
    EXPECT_EQ(launcher.Started[0].second, std::vector<std::filesystem::path>{viewer.File});
    EXPECT_EQ(shell.Calls.back(), "CloseAbout");
    EXPECT_FALSE(shell.AboutOpen);
    // With the About window closed, only the viewer starts.
    session.Choose(FindMenuItem("mnuHelp"));
    EXPECT_EQ(launcher.Started.size(), 2u);
}

TEST_F(SessionTest, EveryChangeOfTheDisplayIsAnnouncedAndOnlyAChange) {
    Started();
    shell.Announced.clear();
    // Ten presses give six announcements. "+" and the second "=" leave the display unchanged;
    // after ÷ 0 = the 4 is ignored and only reset changes the display again.
    for (std::int16_t key :
         {Key1, KeyAdd, Key2, KeyEquals, KeyEquals, KeyDivide, Key0, KeyEquals, Key4, KeyReset}) {
        session.MousePress(key);
        session.MouseRelease();
    }
    // "+" and the second "=" leave the display as it was; after the division by zero only
    // reset acts.
    std::vector<std::string> spoken;
    for (const std::u16string& text : shell.Announced) {
        spoken.push_back(ToUtf8(text));
    }
    EXPECT_EQ(spoken, (std::vector<std::string>{"1", "2", "3", "0", "エラー E", "0"}));
}

// From the keyboard the screen reader echoes each key: a typed character is not said again, the
// rest of what changes is said once, whichever way the input came.
TEST_F(SessionTest, TypedCharactersAreLeftToTheKeyEchoAndEachOtherChangeIsSaidOnce) {
    Started();
    shell.Announced.clear();
    // Each input is either a key with modifiers or, when Menu is set, a menu item chosen instead.
    struct Input {
        std::int16_t Modifiers;
        std::int16_t VirtualKey;
        const char* Menu; // a menu item chosen instead of a key
    };
    constexpr std::int16_t Ctrl = 2;
    const Input inputs[] = {
        {0, '1', nullptr},
        {0, 107, nullptr},
        {0, '2', nullptr}, // 1, pad +, 2
        {0, 13, nullptr},  // Enter: 3
        {Ctrl, 'P', nullptr},
        {Ctrl, 'P', nullptr}, // M+ twice
        {Ctrl, '2', nullptr}, // base 12
        {0, 0, "mnuDeg"},     // unit: degree
        {0, '4', nullptr},
        {0, '5', nullptr},
        {0, 8, nullptr},      // 4, 5, Backspace
        {Ctrl, 'L', nullptr}, // memory clear
        // pad / (CM left the entry unread: the value before it is shown), 0, Enter
        {0, 111, nullptr},
        {0, '0', nullptr},
        {0, 13, nullptr},
        {0, 27, nullptr}, // Esc: reset
    };
    // Sixteen inputs give nine announcements. The digits 1, 2, 4, 5 and the final 0 are typed and
    // left to the key echo. The second M+ changes nothing. The unit change is said together with
    // the display, and Backspace, the division, Enter and Esc each say the new display.
    for (const Input& input : inputs) {
        if (input.Menu != nullptr) {
            session.Choose(FindMenuItem(input.Menu));
        } else {
            session.KeyDown(input.VirtualKey, input.Modifiers);
            session.KeyUp();
        }
    }
    std::vector<std::string> spoken;
    for (const std::u16string& text : shell.Announced) {
        spoken.push_back(ToUtf8(text));
    }
    EXPECT_EQ(spoken,
              (std::vector<std::string>{"3", "メモリー Ｍ", "進数 12", "小数点位置 度、3'00'00",
                                        "4", "メモリー なし", "3'00'00", "エラー E", "0"}));
}

} // namespace
} // namespace mirtaz::ui::testing
