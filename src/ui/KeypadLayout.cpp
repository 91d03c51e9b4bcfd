#include "ui/KeypadLayout.h"

#include "engine/Define.h"
#include "ui/KeyFaces.h"
#include "ui/Panel.h"

#include <cmath>

namespace mirtaz::ui {

namespace {

constexpr int Columns = 7;
constexpr int Gap = 60;         // between keys, both ways
constexpr int Margin = 120;     // left, right and bottom of the grid
constexpr int BelowPanel = 150; // from the bottom of lblMode to the first row
constexpr int LargestScale = 3;

// Rounded to a 16-bit integer, halves to even.
int Round16(double twips) {
    return static_cast<std::int16_t>(std::nearbyint(twips));
}

} // namespace

TwipsPoint DesignKeyCorner(std::int16_t key) {
    return {120 + 540 * (key % Columns), 840 + 420 * (key / Columns)};
}

TwipsRect KeyPlace(std::int16_t key) {
    const KeyFace& first = FaceOf(0);
    const TwipsRect mode = FindLabel("lblMode").Place;
    const int column = key % Columns;
    const int row = key / Columns;
    const KeyFace& face = FaceOf(key);
    return {
        Round16(Margin + (first.WidthTwips + Gap) * static_cast<double>(column)),
        Round16(mode.Bottom() + BelowPanel + (first.HeightTwips + Gap) * static_cast<double>(row)),
        face.WidthTwips, face.HeightTwips};
}

TwipsSize LaidOutClientSize() {
    return {KeyPlace(KeyDivide).Right() + Margin, KeyPlace(KeyPoint).Bottom() + Margin};
}

int KeyPictureScale(double ratio) {
    // A hair's tolerance: 2 reported as 2.0000001 still takes the 2x set as it is.
    const int scale = static_cast<int>(std::ceil(ratio - 1e-6));
    return scale < 1 ? 1 : (scale > LargestScale ? LargestScale : scale);
}

std::string KeyPictureFile(std::int16_t key, bool pressed, int scale) {
    std::string name = pressed ? "on_" : "off_";
    name += static_cast<char>('0' + key / 10);
    name += static_cast<char>('0' + key % 10);
    if (scale != 1) {
        name += '@' + std::to_string(scale) + 'x';
    }
    return name + ".png";
}

PixelSize KeyPictureSize(std::int16_t key, double ratio) {
    const KeyFace& face = FaceOf(key);
    return {static_cast<int>(std::lround(TwipsToPixels(face.WidthTwips) * ratio)),
            static_cast<int>(std::lround(TwipsToPixels(face.HeightTwips) * ratio))};
}

} // namespace mirtaz::ui
