/*
 * Starts and stops the main window. StartUp takes the single-instance lock, loads the saved
 * settings, lays out the keypad at the saved position, starts the engine with the loaded values
 * and shows the window. ShutDown closes the About window and saves the engine's state with the
 * window's position.
 */
#include "StartUp.h"

#include "Keypad.h"
#include "MainWindow.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "WindowReSize.h"
#include "ui/KeyFaces.h"
#include "ui/SingleInstance.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <cmath>

namespace mirtaz::qt {

namespace {

// Rounded to the nearest integer, halves to even.
std::int16_t Round16(double twips) {
    // nearbyint follows the current rounding mode, which is to nearest by default: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<std::int16_t>(std::nearbyint(twips));
}

// Twips of a widget's geometry.
double Left(const QWidget& w) {
    return PixelsToTwips(w.x());
}
double Top(const QWidget& w) {
    return PixelsToTwips(w.y());
}
double Width(const QWidget& w) {
    return PixelsToTwips(w.width());
}
double Height(const QWidget& w) {
    return PixelsToTwips(w.height());
}

// A window that would lie on no screen (a monitor since unplugged) goes to the primary one.
QPoint OnSomeScreen(QPoint position, QSize size) {
    // Any overlap with any screen, even a sliver, keeps the saved position.
    const QRect frame(position, size);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(frame)) {
            return position;
        }
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().topLeft() : position;
}

} // namespace

bool StartUp(MainWindow& window, ui::InstanceLock& instance) {
    // Returns before any settings are read, so a second copy shows no window.
    if (!instance.Acquire()) {
        return false;
    }
    const SavedSettings saved = LoadSettings(window.Services().Folders);
    LayoutKeys(window, QPoint(saved.WindowLeft, saved.WindowTop));
    window.Start({.WindowTop = saved.WindowTop,
                  .WindowLeft = saved.WindowLeft,
                  .DisplaySystem = saved.DisplaySystem,
                  .PointPosition = saved.PointPosition});
    window.show();
    return true;
}

void LayoutKeys(MainWindow& window, QPoint savedTwips) {
    const KeyPicture& first = window.Key(0);
    const QLabel& mode = window.ModeLabel();
    std::array<std::int16_t, 7> x{};
    for (std::size_t c = 0; c < x.size(); ++c) {
        // Columns start 120 twips in and step by a key's width plus a 60-twip gap; with a 600-twip
        // key, column 2 is at 120 + 660 × 2 = 1440.
        x[c] = Round16(120 + (Width(first) + 60) * static_cast<double>(c));
    }
    std::array<std::int16_t, 4> y{};
    for (std::size_t r = 0; r < y.size(); ++r) {
        y[r] =
            Round16(Top(mode) + Height(mode) + 150 + (Height(first) + 60) * static_cast<double>(r));
    }
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        KeyPicture& key = window.Key(i);
        // Key i sits in column i % 7 and row i / 7, so key 9 goes to column 2, row 1.
        key.move(TwipsToPixels(x[static_cast<std::size_t>(i % 7)]),
                 TwipsToPixels(y[static_cast<std::size_t>(i / 7)]));
        key.ShowPressed(false);
        key.show();
    }
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        window.Key(i).SetReleasedToolTip(
            QString::fromStdU16String(std::u16string(ui::FaceOf(i).ToolTip)));
    }
    // The bottom edge is taken from KeyPoint and the right edge from KeyDivide, with a 120-twip
    // margin after each.
    const KeyPicture& last = window.Key(KeyPoint);
    SetClientHeight(window, static_cast<int>(std::lround(Top(last) + Height(last) + 120)));
    const KeyPicture& right = window.Key(KeyDivide);
    SetClientWidth(window, static_cast<int>(std::lround(Left(right) + Width(right) + 120)));

    // The saved position is turned into pixels before the screen check, because screen geometry is
    // in pixels.
    const QPoint saved(TwipsToPixels(savedTwips.x()), TwipsToPixels(savedTwips.y()));
    window.move(OnSomeScreen(saved, window.frameGeometry().size()));
}

void ShutDown(MainWindow& window) {
    // Errors while closing the About window are of no consequence here.
    try {
        window.About().Close();
    } catch (...) {
    }
    const CalcState& state = window.Engine().State();
    const SavedSettings current{.WindowTop = state.WindowTop,
                                .WindowLeft = state.WindowLeft,
                                .DisplaySystem = state.DisplaySystem,
                                .PointPosition = state.PointPosition};
    // Where the platform tells no position, the loaded one is kept, as for a minimised window.
    std::optional<WindowPosition> normal;
    // Maximised and full-screen geometry is not the window's normal place, so it is not saved
    // either.
    if (PlatformReportsWindowPosition() && !window.isMinimized() && !window.isMaximized() &&
        !window.isFullScreen()) {
        const QPoint frame = window.frameGeometry().topLeft();
        normal = WindowPosition{PixelsToTwips(frame.y()), PixelsToTwips(frame.x())};
    }
    SaveSettings(window.Services().Folders, current, normal);
}

} // namespace mirtaz::qt
