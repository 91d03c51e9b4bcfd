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
KeyStyle StyleFor(mirtaz::KeyColour colour) {
    switch (colour) {
    case mirtaz::KeyColour::Dark:
        return {DarkFace, GreyFace, GreyDark1, DarkDark, DarkDark, CornerGreyWarm};
    case mirtaz::KeyColour::Orange:
        return {OrangeFace, OrangeLight1, OrangeLight2, OrangeDark1, OrangeDark2, CornerGreyWarm};
    case mirtaz::KeyColour::Grey:
        break;
    }
    return {GreyFace, GreyLight1, GreyLight2, GreyDark1, CornerGrey, CornerGrey};
}

void DrawFrame(Picture& picture, const KeyStyle& style, bool pressed) {
    const int right = picture.Width - 1, bottom = picture.Height - 1;
    picture.FillRect(0, 0, picture.Width, picture.Height, Black);

    // A press turns the bevel round: what was lit is now in shadow and the reverse.
    const std::uint8_t top = pressed ? style.Bottom : style.Top;
    const std::uint8_t left = pressed ? style.Right : style.Left;
    const std::uint8_t rightEdge = pressed ? style.Left : style.Right;
    const std::uint8_t bottomEdge = pressed ? style.Top : style.Bottom;
    picture.FillRect(2, 1, picture.Width - 4, 1, top);
    picture.FillRect(1, 2, 1, picture.Height - 4, left);
    picture.FillRect(right - 1, 2, 1, picture.Height - 4, rightEdge);
    picture.FillRect(2, bottom - 1, picture.Width - 4, 1, bottomEdge);
    picture.FillRect(2, 2, picture.Width - 4, picture.Height - 4, style.Face);

    // Round each corner: three transparent pixels, the outline stepping diagonally across.
    for (const auto [cx, cy, dx, dy] :
         {std::array{0, 0, 1, 1}, {right, 0, -1, 1}, {0, bottom, 1, -1}, {right, bottom, -1, -1}}) {
        picture.Set(cx, cy, Transparent);
        picture.Set(cx + dx, cy, Transparent);
        picture.Set(cx, cy + dy, Transparent);
        picture.Set(cx + dx, cy + dy, style.CornerTurn);
    }
}

void DrawLegend(Picture& picture, std::u16string_view face, int shift) {
    const Picture ink = RenderLegend(face);
    // Centre the white ink on the face (inside the outline and bevel).
    const int left = 2 + (picture.Width - 4 - ink.Width) / 2 + shift;
    const int top = 2 + (picture.Height - 4 - ink.Height) / 2 + shift;
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            if (ink.At(x, y))
                picture.Set(left + x + 1, top + y + 1, Black);
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            if (ink.At(x, y))
                picture.Set(left + x, top + y, White);
}

} // namespace

Picture DrawKey(const mirtaz::KeyInfo& key, bool pressed) {
    Picture picture(key.WidthTwips / TwipsPerPixel, key.HeightTwips / TwipsPerPixel, Black);
    const KeyStyle style = StyleFor(key.Colour);
    DrawFrame(picture, style, pressed);
    DrawLegend(picture, key.Face, pressed ? 1 : 0);
    return picture;
}

} // namespace keygen
