// The committed application icon files and the resource list.
#include "GifDecoder.h"
#include "TestPaths.h"
#include "engine/KeyTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::filesystem::path Resources() {
    return mirtaz::testing::PathFromEnvironment("MIRTAZ_RESOURCES_DIR");
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty vector, which the size assertions in the tests then catch.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads count bytes least significant first, as ICO headers store them; Big reads four bytes most
// significant first, as PNG stores them.
unsigned Little(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

unsigned Big(const std::vector<unsigned char>& bytes, std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

TEST(Icon, GifIsA32PixelOrangeCalculatorOnATransparentGround) {
    const DecodedGif icon = DecodeGif(Resources() / "icon" / "Mirtaz.gif");
    ASSERT_EQ(icon.Error, "");
    ASSERT_EQ(icon.Width, 32);
    ASSERT_EQ(icon.Height, 32);
    ASSERT_EQ(icon.Palette.size(), 16u);
    ASSERT_GE(icon.TransparentIndex, 0);
    // The transparent entry must be yellow, and all four corner pixels must use it.
    EXPECT_EQ(Hex(icon.Palette[static_cast<std::size_t>(icon.TransparentIndex)]), "#FFFF00");
    for (const auto [x, y] : {std::array{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(icon.Index(x, y), icon.TransparentIndex) << x << "," << y;
    int orange = 0, grey = 0, light = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::string colour = Hex(icon.At(x, y));
            // A bool adds 0 or 1 to each count.
            orange += colour == "#FF8000";
            grey += colour == "#7F7F7F";
            light += colour == "#FFFFFF";
        }
    EXPECT_GT(orange, 100);
    EXPECT_GT(grey, 30) << "display strip";
    // 72 is 18 keys times 4 pixels each.
    EXPECT_GT(light, 18 * 4) << "three rows of six keys";
}

TEST(Icon, WindowsIconHoldsEverySize) {
    const auto ico = ReadAll(Resources() / "icon" / "Mirtaz.ico");
    const unsigned sizes[] = {16, 32, 48, 64, 128, 256};
    ASSERT_GE(ico.size(), 6u + std::size(sizes) * 16);
    // An ICO starts with reserved 0, type 1 and the image count, followed by one 16-byte directory
    // entry per image.
    EXPECT_EQ(Little(ico, 0, 2), 0u);
    EXPECT_EQ(Little(ico, 2, 2), 1u);
    ASSERT_EQ(Little(ico, 4, 2), std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const std::size_t entry = 6 + 16 * i;
        // The width and height bytes store 256 as 0, hence % 256.
        EXPECT_EQ(ico[entry], sizes[i] % 256) << "entry " << i;
        EXPECT_EQ(ico[entry + 1], sizes[i] % 256) << "entry " << i;
        // Each entry holds its data length at offset 8 and its data offset at offset 12.
        const unsigned length = Little(ico, entry + 8, 4), offset = Little(ico, entry + 12, 4);
        // Widened to size_t so that the sum cannot wrap around.
        EXPECT_LE(std::size_t{offset} + length, ico.size()) << "entry " << i;
    }
}

TEST(Icon, ThemePngsHaveTheirSizes) {
    for (unsigned size : {16u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto png = ReadAll(Resources() / "icon" / "hicolor" / folder / "apps" / "mirtaz.png");
        // The 8-byte signature and a 4-byte length come first, so "IHDR" is at bytes 12-15, width
        // at 16 and height at 20.
        ASSERT_GE(png.size(), 24u) << folder;
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR") << folder;
        EXPECT_EQ(Big(png, 16), size) << folder;
        EXPECT_EQ(Big(png, 20), size) << folder;
    }
}

TEST(ResourceList, NamesEveryKeyPictureOfEverySetAndTheIcon) {
    const auto bytes = ReadAll(Resources() / "resources.qrc");
    const std::string qrc(bytes.begin(), bytes.end());
    EXPECT_NE(qrc.find("<qresource prefix=\"/\">"), std::string::npos);
    std::vector<std::string> files = {"icon/Mirtaz.gif"};
    for (int key = 0; key < mirtaz::KeyCount; ++key)
        for (const char* state : {"off", "on"})
            for (const char* scale : {"", "@2x", "@3x"}) {
                char name[32];
                std::snprintf(name, sizeof name, "keys/%s_%02d%s.png", state, key, scale);
                files.push_back(name);
            }
    for (const std::string& file : files) {
        EXPECT_NE(qrc.find("<file>" + file + "</file>"), std::string::npos) << file;
        EXPECT_TRUE(std::filesystem::is_regular_file(Resources() / file)) << file;
    }
}

} // namespace
