// The Windows program's bitmaps are the key pictures of the PNG files, pixel for pixel.
#include "PngDecoder.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "engine/Define.h"
#include "ui/KeypadLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// A 4-bit uncompressed bottom-up bitmap read into the form the PNG decoder gives.
DecodedGif DecodeBitmap(const std::filesystem::path& path) {
    const std::string text = mirtaz::testing::ReadBytes(path);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    DecodedGif decoded;
    // 54 bytes is the file header (14) plus the info header (40); offset 28 holds bits per pixel
    // and offset 30 the compression, where 0 means uncompressed.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' ||
        LittleEndian(bytes, 28, 2) != 4 || LittleEndian(bytes, 30, 4) != 0) {
        decoded.Error = "not a 4-bit uncompressed bitmap: " + path.string();
        return decoded;
    }
    decoded.Width = static_cast<int>(LittleEndian(bytes, 18, 4));
    decoded.Height = static_cast<int>(LittleEndian(bytes, 22, 4));
    // The palette length comes only from the colours-used field at offset 46.
    const std::size_t colours = LittleEndian(bytes, 46, 4);
    // The palette follows the info header, whose own size is stored at offset 14.
    const std::size_t palette = 14 + LittleEndian(bytes, 14, 4);
    for (std::size_t i = 0; i < colours; ++i)
        decoded.Palette.push_back({bytes.at(palette + 4 * i + 2), bytes.at(palette + 4 * i + 1),
                                   bytes.at(palette + 4 * i)});
    const std::size_t pixels = LittleEndian(bytes, 10, 4);
    // Rows are padded to 4 bytes, e.g. width 32 at 4 bits is (128 + 31) / 32 * 4 = 16 bytes, and
    // width 5 is 4 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>((decoded.Width * 4 + 31) / 32 * 4);
    for (int y = 0; y < decoded.Height; ++y)
        for (int x = 0; x < decoded.Width; ++x) {
            // Rows are stored bottom-up, so picture row y lives at stored row Height - 1 - y.
            const std::uint8_t pair =
                bytes.at(pixels + static_cast<std::size_t>(decoded.Height - 1 - y) * rowBytes +
                         static_cast<std::size_t>(x / 2));
            // The high nibble holds the left pixel of each pair.
            decoded.Pixels.push_back(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    return decoded;
}

// Every scale, key and state; the PNG the generator wrote is the reference for its BMP twin.
TEST(Bitmaps, HoldTheKeyPicturesOfThePngFiles) {
    const auto keys = mirtaz::testing::PathFromEnvironment("MIRTAZ_RESOURCES_DIR") / "keys";
    for (int scale = 1; scale <= 3; ++scale)
        for (std::int16_t key = 0; key < mirtaz::KeyCount; ++key)
            for (bool pressed : {false, true}) {
                const std::filesystem::path png =
                    keys / mirtaz::ui::KeyPictureFile(key, pressed, scale);
                const DecodedGif expected = DecodePalettePng(png);
                const DecodedGif bitmap =
                    DecodeBitmap(std::filesystem::path(png).replace_extension(".bmp"));
                SCOPED_TRACE(png.filename().string());
                ASSERT_EQ(expected.Error, "");
                ASSERT_EQ(bitmap.Error, "");
                EXPECT_EQ(bitmap.Width, expected.Width);
                EXPECT_EQ(bitmap.Height, expected.Height);
                EXPECT_EQ(bitmap.Palette, expected.Palette);
                EXPECT_EQ(bitmap.Pixels, expected.Pixels);
            }
}

} // namespace
