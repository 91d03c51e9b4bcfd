#include "ContactSheet.h"

#include "IconPicture.h"
#include "KeyPicture.h"
#include "Resources.h"
#include "engine/KeyTable.h"

namespace keygen {

namespace {

constexpr int Margin = 8;
constexpr int Gap = 4; // 60 twips between keys, as in the window
constexpr int Columns = 7;
constexpr int KeyWidth = 32, KeyHeight = 24;
constexpr int PadWidth = Columns * (KeyWidth + Gap) - Gap;
constexpr int PadHeight = 4 * (KeyHeight + Gap) - Gap;
constexpr Rgb Background = {0xF0, 0xF0, 0xF0};

struct Canvas {
    int Width, Height;
    std::vector<Rgb> Pixels;

    void Draw(const Picture& picture, int left, int top) {
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x)
                if (picture.At(x, y) != Transparent)
                    Pixels[static_cast<std::size_t>((top + y) * Width + left + x)] =
                        Palette[picture.At(x, y)];
    }
};

} // namespace

Bytes EncodeContactSheet(int scale) {
    const int width = 3 * Margin + 2 * (PadWidth + Margin) + 32;
    const int height = 2 * Margin + PadHeight;
    Canvas sheet{width, height,
                 std::vector<Rgb>(static_cast<std::size_t>(width * height), Background)};
    for (bool pressed : {false, true}) {
        const int padLeft = Margin + (pressed ? PadWidth + 2 * Margin : 0);
        for (int key = 0; key < mirtaz::KeyCount; ++key)
            sheet.Draw(DrawKeyPicture(key, pressed), padLeft + key % Columns * (KeyWidth + Gap),
                       Margin + key / Columns * (KeyHeight + Gap));
    }
    sheet.Draw(DrawIcon32(), width - Margin - 32, Margin);

    std::vector<Rgb> scaled(static_cast<std::size_t>(width * scale * height * scale));
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x)
            scaled[static_cast<std::size_t>(y * width * scale + x)] =
                sheet.Pixels[static_cast<std::size_t>(y / scale * width + x / scale)];
    return EncodeRgbPng(width * scale, height * scale, scaled);
}

} // namespace keygen
