// The keypad on a real X server at the scale given by QT_SCALE_FACTOR, read back from the
// screen: every key is whole, in its place, and its outline is equally thick on all four sides
// and on every key. Run by key_scales_e2e.sh once per scale.
#include "WindowTestSupport.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace mirtaz::qt::testing {
namespace {

// The outline is black; a blend of it with the bevel is not.
bool IsOutline(QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= 4;
}

struct Profile {
    int First = -1;   // first outline pixel along the line, -1 when none
    int Last = -1;    // last outline pixel
    int Leading = 0;  // outline pixels in a row from First inward
    int Trailing = 0; // outline pixels in a row from Last inward
};

// The outline along a line of `length` pixels read by `at`.
template <typename At> Profile Across(int length, At at) {
    Profile p;
    for (int i = 0; i < length; ++i) {
        if (IsOutline(at(i))) {
            p.First = p.First < 0 ? i : p.First;
            p.Last = i;
        }
    }
    if (p.First < 0) {
        return p;
    }
    while (p.First + p.Leading < length && IsOutline(at(p.First + p.Leading))) {
        ++p.Leading;
    }
    while (p.Last - p.Trailing >= 0 && IsOutline(at(p.Last - p.Trailing))) {
        ++p.Trailing;
    }
    return p;
}

class KeyScales : public WindowTest {};

TEST_F(KeyScales, EveryKeyIsWholeWithAnEvenOutline) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X server (run by key_scales_e2e.sh)";
    }
    MainWindow& window = Started();
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    const qreal ratio = window.devicePixelRatioF();
    const QString wanted = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!wanted.isEmpty()) {
        ASSERT_DOUBLE_EQ(ratio, wanted.toDouble()) << "the scale did not apply";
    }
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_FALSE(shot.isNull());

    // What the outline should be: the drawn set's lines, made smaller between sets.
    int thickness = -1;
    constexpr int Margin = 3;
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        const KeyPicture& key = window.Key(i);
        SCOPED_TRACE("key " + std::to_string(i) + " at scale " + std::to_string(ratio));
        const QPoint logical = key.mapTo(&window, QPoint(0, 0));
        const QRect device(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                           QSize(qRound(key.width() * ratio), qRound(key.height() * ratio)));
        const QRect around = device.adjusted(-Margin, -Margin, Margin, Margin);
        ASSERT_TRUE(shot.rect().contains(around));
        const int midY = device.top() + device.height() / 2;
        const int midX = device.left() + device.width() / 2;
        const Profile row =
            Across(around.width(), [&](int k) { return shot.pixel(around.left() + k, midY); });
        const Profile column =
            Across(around.height(), [&](int k) { return shot.pixel(midX, around.top() + k); });
        ASSERT_GE(row.First, 0) << "no outline across the key";
        ASSERT_GE(column.First, 0) << "no outline down the key";
        // Whole: the outline spans the key's full size in device pixels, no row or column lost.
        EXPECT_EQ(row.Last - row.First + 1, device.width());
        EXPECT_EQ(column.Last - column.First + 1, device.height());
        EXPECT_LE(std::abs(row.First - Margin), 1) << "the key is out of its place";
        EXPECT_LE(std::abs(column.First - Margin), 1) << "the key is out of its place";
        // Drawn for the scale, not enlarged: at a whole scale of 2 or more, some block of s by s
        // pixels of the key is not of one colour (an enlarged 1x picture has only such blocks).
        const int whole = qRound(ratio);
        if (whole >= 2 && std::abs(ratio - whole) < 0.01) {
            bool finer = false;
            for (int by = device.top(); by + whole <= device.bottom() + 1 && !finer; by += whole) {
                for (int bx = device.left(); bx + whole <= device.right() + 1 && !finer;
                     bx += whole) {
                    for (int k = 1; k < whole * whole && !finer; ++k) {
                        finer = shot.pixel(bx + k % whole, by + k / whole) != shot.pixel(bx, by);
                    }
                }
            }
            EXPECT_TRUE(finer) << "the key is a 1x picture enlarged pixel by pixel";
        }
        // Even: as thick on each side as on the others, and as on every other key.
        const int sides[] = {row.Leading, row.Trailing, column.Leading, column.Trailing};
        if (thickness < 0) {
            thickness = sides[0];
            EXPECT_GE(thickness, 1);
            EXPECT_LE(thickness, std::max(1, static_cast<int>(std::floor(ratio + 0.01))));
        }
        for (int side : sides) {
            EXPECT_EQ(side, thickness)
                << "left, right, top, bottom: " << row.Leading << " " << row.Trailing << " "
                << column.Leading << " " << column.Trailing;
        }
    }
}

} // namespace
} // namespace mirtaz::qt::testing
