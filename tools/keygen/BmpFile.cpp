#include "BmpFile.h"

namespace keygen {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelsPerMetre = 3780; // 96 dots per inch

} // namespace

Bytes EncodePaletteBmp(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t rowBytes = (width * 4 + 31) / 32 * 4;
    const std::uint32_t pixelsAt = FileHeaderSize + InfoHeaderSize + 4 * PaletteSize;
    const std::uint32_t pixelBytes = rowBytes * height;

    Bytes bmp = {'B', 'M'};
    PutLittleEndian(bmp, pixelsAt + pixelBytes, 4);
    PutLittleEndian(bmp, 0, 4); // reserved
    PutLittleEndian(bmp, pixelsAt, 4);

    PutLittleEndian(bmp, InfoHeaderSize, 4);
    PutLittleEndian(bmp, width, 4);
    PutLittleEndian(bmp, height, 4); // positive: the last row first
    PutLittleEndian(bmp, 1, 2);      // planes
    PutLittleEndian(bmp, 4, 2);      // bits per pixel
    PutLittleEndian(bmp, 0, 4);      // uncompressed
    PutLittleEndian(bmp, pixelBytes, 4);
    PutLittleEndian(bmp, PixelsPerMetre, 4);
    PutLittleEndian(bmp, PixelsPerMetre, 4);
    PutLittleEndian(bmp, PaletteSize, 4); // colours used
    PutLittleEndian(bmp, 0, 4);           // all important

    for (const Rgb& colour : Palette)
        bmp.insert(bmp.end(), {colour.B, colour.G, colour.R, 0});

    for (int y = picture.Height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < picture.Width; ++x)
            row[static_cast<std::size_t>(x / 2)] |=
                static_cast<std::uint8_t>(x % 2 == 0 ? picture.At(x, y) << 4 : picture.At(x, y));
        bmp.insert(bmp.end(), row.begin(), row.end());
    }
    return bmp;
}

} // namespace keygen
