#include "KeyPicture.h"

#include "Palette.h"
#include "PixelFont.h"

#include <string_view>

namespace keygen {

namespace {

// Light from the upper left: the top edge is the brightest, the bottom the darkest.
struct KeyStyle {
    std::uint8_t Face, Top, Left, Right, Bottom, CornerTurn;
};

// The grey keys' darker dark bevel is #4F4F4F already, so their corners take that grey and the
// others #4F3F4F: every picture then uses 8 or 9 colours of the palette.
KeyStyle StyleFor(mirtaz::ui::KeyColour colour) {
    switch (colour) {
    case mirtaz::ui::KeyColour::Dark:
        return {DarkFace, GreyFace, GreyDark1, DarkDark, DarkDark, CornerGreyWarm};
    case mirtaz::ui::KeyColour::Orange:
        return {OrangeFace, OrangeLight1, OrangeLight2, OrangeDark1, OrangeDark2, CornerGreyWarm};
    case mirtaz::ui::KeyColour::Grey:
        break;
    }
    return {GreyFace, GreyLight1, GreyLight2, GreyDark1, CornerGrey, CornerGrey};
}

void DrawFrame(Picture& picture, const KeyStyle& style, bool pressed, int s) {
    const int w = picture.Width, h = picture.Height;
    picture.FillRect(0, 0, w, h, Black);

    // A press turns the bevel round: what was lit is now in shadow and the reverse.
    const std::uint8_t top = pressed ? style.Bottom : style.Top;
    const std::uint8_t left = pressed ? style.Right : style.Left;
    const std::uint8_t rightEdge = pressed ? style.Left : style.Right;
    const std::uint8_t bottomEdge = pressed ? style.Top : style.Bottom;
    picture.FillRect(2 * s, s, w - 4 * s, s, top);
    picture.FillRect(s, 2 * s, s, h - 4 * s, left);
    picture.FillRect(w - 2 * s, 2 * s, s, h - 4 * s, rightEdge);
    picture.FillRect(2 * s, h - 2 * s, w - 4 * s, s, bottomEdge);
    picture.FillRect(2 * s, 2 * s, w - 4 * s, h - 4 * s, style.Face);

    // Each corner is cut diagonally: transparent outside the cut, the outline turning in dark
    // grey along it (at 1x three transparent pixels and one grey one).
    for (int y = 0; y < 2 * s; ++y)
        for (int x = 0; x < 2 * s; ++x) {
            const std::uint8_t colour =
                x + y < 2 * s ? static_cast<std::uint8_t>(Transparent) : style.CornerTurn;
            picture.Set(x, y, colour);
            picture.Set(w - 1 - x, y, colour);
            picture.Set(x, h - 1 - y, colour);
            picture.Set(w - 1 - x, h - 1 - y, colour);
        }
}

void DrawLegend(Picture& picture, std::u16string_view face, int shift, int s) {
    const Picture ink = SmoothEnlargement(RenderLegend(face), s);
    // Centre the white ink on the face (inside the outline and bevel).
    const int left = 2 * s + (picture.Width - 4 * s - ink.Width) / 2 + shift;
    const int top = 2 * s + (picture.Height - 4 * s - ink.Height) / 2 + shift;
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            if (ink.At(x, y))
                picture.Set(left + x + s, top + y + s, Black);
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            if (ink.At(x, y))
                picture.Set(left + x, top + y, White);
}

} // namespace

Picture DrawKey(const mirtaz::ui::KeyFace& key, bool pressed, int scale) {
    Picture picture(key.WidthTwips / TwipsPerPixel * scale, key.HeightTwips / TwipsPerPixel * scale,
                    Black);
    const KeyStyle style = StyleFor(key.Colour);
    DrawFrame(picture, style, pressed, scale);
    DrawLegend(picture, key.Face, pressed ? scale : 0, scale);
    return picture;
}

} // namespace keygen
