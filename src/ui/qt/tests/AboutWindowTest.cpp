// The About window: its texts, its layout in twips, one window at a time, and closing it.
#include "AboutWindow.h"
#include "QtText.h"
#include "TableRows.h"
#include "ui/AboutContent.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace mirtaz::qt {
namespace {

// Lets deferred deletions run, so that a closed window is really gone.
void ProcessDeletions() {
    // Deleted windows go through deleteLater, whose events only this call delivers outside an
    // event loop; the following processEvents then handles whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Counts every top-level AboutWindow, hidden ones included, so a window that was closed but not
// yet deleted still counts; callers run ProcessDeletions first.
int OpenAboutWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<AboutWindow*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

class AboutWindowTest : public ::testing::Test {
protected:
    // Leaves no About window behind for the next test; Close on an already closed holder does
    // nothing, as the last test checks.
    void TearDown() override {
        about.Close();
        ProcessDeletions();
    }

    // Waits until the window is exposed, so its geometry, centring and focus are final before a
    // test reads them; the wait is only an EXPECT, so the window is returned even if exposure
    // timed out.
    AboutWindow& Opened() {
        about.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(about.Window()));
        return *about.Window();
    }

    // Searches all descendants of the open window by object name, and names the element in the
    // failure message when it is missing.
    template <typename T> T* Element(const char* name) {
        T* element = about.Window()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(element, nullptr) << name;
        return element;
    }

    // Holds at most one About window: Window() is null while it is closed and the same window
    // while it is open.
    AboutWindowHolder about;
};

TEST_F(AboutWindowTest, ShowsTheProgramsTitleAndVersion) {
    AboutWindow& window = Opened();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ミルタズ バージョン情報"));
    EXPECT_EQ(Element<QLabel>("lblTitle")->text(), QStringLiteral("ミルタズ"));
    EXPECT_EQ(Element<QLabel>("lblTitleKana")->text(), QStringLiteral("Mirtaz"));
    EXPECT_EQ(Element<QLabel>("lblVer")->text(), QStringLiteral("Ver. 3.13.38 - 2008/01/21"));
    EXPECT_EQ(Element<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));
    const QPixmap icon = Element<QLabel>("picIcon")->pixmap();
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    // The centre pixel of the 32 by 32 picture must be dark yellow, which marks it as the
    // application icon.
    EXPECT_EQ(icon.toImage().pixelColor(16, 16), QColor(Qt::darkYellow)) << "the application icon";
}

TEST_F(AboutWindowTest, TheCommentBoxShowsTheSevenLinesAsLinesOfTheirOwn) {
    // The comment text separates its lines with CR LF; the box must hold each as a block of its
    // own, and toPlainText joins blocks with a bare newline, so the split must give back the same
    // seven lines with no carriage return left in them.
    const QStringList lines = ToQString(ui::AboutCommentText()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    Opened();
    auto* text = Element<QTextEdit>("txtComment");
    EXPECT_EQ(text->document()->blockCount(), 7);
    EXPECT_EQ(text->toPlainText().split(QLatin1Char('\n')), lines);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(AboutWindowTest, ElementsLieWhereTheDesignPutsThem) {
    AboutWindow& window = Opened();
    // The size is in pixels; equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.size(), QSize(334, 197));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_EQ(window.parentWidget(), nullptr) << "no owner";
    EXPECT_FALSE(window.isModal());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);

    // Each design rectangle is left, top, width and height in twips, converted by ToQRect to the
    // pixels the widgets must have.
    EXPECT_EQ(Element<QWidget>("picIcon")->geometry(), ToQRect({4320, 240, 480, 480}));
    EXPECT_EQ(Element<QWidget>("txtComment")->geometry(), ToQRect({210, 780, 4620, 1470}));
    EXPECT_EQ(Element<QWidget>("lblVer")->geometry(), ToQRect({120, 2550, 3360, 195}));
    EXPECT_EQ(Element<QWidget>("cmdOK")->geometry(), ToQRect({3540, 2520, 1380, 345}));
    // The title labels take the size of their texts from their design corners.
    EXPECT_EQ(Element<QWidget>("lblTitle")->pos(), ToQRect({210, 240, 0, 0}).topLeft());
    // A zero-sized rectangle is used only for its converted top-left corner.
    EXPECT_EQ(Element<QWidget>("lblTitleKana")->pos(), ToQRect({2340, 420, 0, 0}).topLeft());
    EXPECT_EQ(Element<QLabel>("lblTitle")->size(), Element<QLabel>("lblTitle")->sizeHint());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows two pixels of rounding between the frame's centre and the centre of the screen's
    // available area.
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(AboutWindowTest, OkIsTheDefaultButtonAndHoldsTheFocus) {
    Opened();
    auto* ok = Element<QPushButton>("cmdOK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST_F(AboutWindowTest, ASecondShowBringsTheOpenWindowToTheFront) {
    AboutWindow* first = &Opened();
    about.Show();
    // A second Show must not build a second window; after deletions run, exactly one still exists.
    EXPECT_EQ(about.Window(), first);
    ProcessDeletions();
    EXPECT_EQ(OpenAboutWindows(), 1);
}

TEST_F(AboutWindowTest, EnterEscOkAndCloseEachCloseIt) {
    const struct {
        mirtaz::testing::RowSource Source;
        const char* Name;
        std::function<void(AboutWindow&)> CloseIt;
    } ways[] = {
        {MIRTAZ_ROW, "Enter", [](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {MIRTAZ_ROW, "Esc", [](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {MIRTAZ_ROW, "OK",
         [](AboutWindow& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
         }},
        {MIRTAZ_ROW, "close button", [](AboutWindow& w) { w.close(); }},
    };
    // Each row is named by its way of closing; since every row ends with the window closed, Opened
    // builds it again for the next row.
    mirtaz::testing::ForEachRow(
        ways, [](const auto& way) { return way.Name; },
        [&](const auto& way) {
            way.CloseIt(Opened());
            ProcessDeletions();
            EXPECT_FALSE(about.IsOpen());
            // Closed means discarded: the holder drops its window and no AboutWindow survives the
            // deletions.
            EXPECT_EQ(about.Window(), nullptr);
            EXPECT_EQ(OpenAboutWindows(), 0);
        });
}

TEST_F(AboutWindowTest, ClosingDiscardsTheWindowAndReopeningBuildsItAfresh) {
    about.Close(); // closing a closed window does nothing
    EXPECT_FALSE(about.IsOpen());

    // A QPointer turns null once its object is deleted, which tells a deleted window from one that
    // was only hidden.
    QPointer<AboutWindow> first = &Opened();
    about.Close();
    EXPECT_FALSE(about.IsOpen());
    ProcessDeletions();
    EXPECT_TRUE(first.isNull());

    Opened();
    EXPECT_TRUE(about.IsOpen());
    // The count of one shows the new window is the only one, the earlier one being gone.
    EXPECT_EQ(OpenAboutWindows(), 1);
}

} // namespace
} // namespace mirtaz::qt
