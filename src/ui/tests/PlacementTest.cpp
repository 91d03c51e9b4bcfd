// Where the main window goes at start-up, and which position it keeps at shut-down.
#include "ui/Placement.h"
#include "LayoutPrinters.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirtaz::ui {
namespace {

using mirtaz::testing::ForEachRow;

// Saved is the stored top-left corner. Screens lists each screen as two rectangles, the second
// inset from the first. Placed is the corner the window should get.
struct ScreenRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    PixelPoint Saved;
    std::vector<ScreenArea> Screens;
    PixelPoint Placed;
};

// A corner is kept when the 270 × 200 window overlaps some screen, even in part: at (1900, 1000)
// it still covers 20 × 80 pixels. At (1920, 0) it only touches the primary's right edge, so it is
// moved to the first screen's second rectangle, at (0, 32). With no screens known, the corner is
// kept.
TEST(OnSomeScreen, KeepsAPositionOnAScreenAndBringsOneOffEveryScreenToThePrimary) {
    const ScreenArea primary{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}};
    const ScreenArea left{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};
    const PixelSize window{270, 200};
    const ScreenRow rows[] = {
        {MIRTAZ_ROW, "top-left corner", {0, 0}, {primary}, {0, 0}},
        {MIRTAZ_ROW, "under the panel", {100, 10}, {primary}, {100, 10}},
        {MIRTAZ_ROW, "partly off", {1900, 1000}, {primary}, {1900, 1000}},
        {MIRTAZ_ROW, "on the second screen", {-1000, 300}, {primary, left}, {-1000, 300}},
        {MIRTAZ_ROW, "screen since unplugged", {-1000, 300}, {primary}, {0, 32}},
        {MIRTAZ_ROW, "far off", {2000, -2000}, {primary, left}, {0, 32}},
        {MIRTAZ_ROW, "touching the edge only", {1920, 0}, {primary}, {0, 32}},
        {MIRTAZ_ROW, "no screen known", {-1000, 300}, {}, {-1000, 300}},
    };
    ForEachRow(
        rows, [](const ScreenRow& row) { return row.What; },
        [&](const ScreenRow& row) {
            EXPECT_EQ(OnSomeScreen(row.Saved, window, row.Screens), row.Placed);
        });
}

// Saved says whether a position should come back at all. Top and Left are the expected twips.
struct FrameRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    WindowFrame Frame;
    bool Saved;
    double Top;
    double Left;
};

// The rectangle is left, top, width, height. At 15 twips a pixel, top 20 becomes 300 and left -1
// becomes -15. Only the Normal state with a known position, the third frame field, yields a value.
TEST(NormalWindowPosition, IsTheFrameInTwipsOnlyInTheNormalStateWhereTheSystemTellsIt) {
    const PixelRect at{-1, 20, 270, 200};
    const FrameRow rows[] = {
        {MIRTAZ_ROW, "normal", {at, WindowState::Normal, true}, true, 300, -15},
        {MIRTAZ_ROW, "minimised", {at, WindowState::Minimised, true}, false, 0, 0},
        {MIRTAZ_ROW, "maximised", {at, WindowState::Maximised, true}, false, 0, 0},
        {MIRTAZ_ROW, "full screen", {at, WindowState::FullScreen, true}, false, 0, 0},
        {MIRTAZ_ROW, "position untold (Wayland)", {at, WindowState::Normal, false}, false, 0, 0},
    };
    ForEachRow(
        rows, [](const FrameRow& row) { return row.What; },
        [](const FrameRow& row) {
            const std::optional<WindowPosition> position = NormalWindowPosition(row.Frame);
            // A failed ASSERT here leaves only the current row's lambda, so the other rows still
            // run.
            ASSERT_EQ(position.has_value(), row.Saved);
            if (position) {
                EXPECT_EQ(position->TopTwips, row.Top);
                EXPECT_EQ(position->LeftTwips, row.Left);
            }
        });
}

} // namespace
} // namespace mirtaz::ui
