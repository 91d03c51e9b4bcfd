// The committed key pictures against their design.
#include "PngDecoder.h"
#include "TestPaths.h"
#include "engine/KeyTable.h"
#include "ui/KeyFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::filesystem::path KeysFolder() {
    return mirtaz::testing::PathFromEnvironment("MIRTAZ_RESOURCES_DIR") / "keys";
}

// Yellow is the transparent colour of every key picture.
const Colour Yellow = FromHex(0xFFFF00);
const Colour Black = FromHex(0x000000);
const Colour White = FromHex(0xFFFFFF);

// A class's face colour and the shades its lit (Light) and shaded (Dark) bevel edges may use.
struct ClassColours {
    Colour Face;
    std::vector<Colour> Light, Dark;
};

ClassColours ColoursOf(mirtaz::ui::KeyColour colour) {
    // Orange breaks to the final return, so any value not handled as Grey or Dark gets the orange
    // colours.
    switch (colour) {
    case mirtaz::ui::KeyColour::Grey:
        return {FromHex(0x7F7F7F),
                {FromHex(0xAFAFAF), FromHex(0x9F9F9F)},
                {FromHex(0x5F5F5F), FromHex(0x4F4F4F)}};
    case mirtaz::ui::KeyColour::Dark:
        return {FromHex(0x2F2F2F), {FromHex(0x7F7F7F), FromHex(0x5F5F5F)}, {FromHex(0x1F1F1F)}};
    case mirtaz::ui::KeyColour::Orange:
        break;
    }
    return {FromHex(0xFF8000),
            {FromHex(0xFFB060), FromHex(0xFF9F3F)},
            {FromHex(0xC06000), FromHex(0x9F4F00)}};
}

// Classes and sizes by key index are restated here, apart from the key table, so that a slip in
// the table shows up as a wrong picture.
mirtaz::ui::KeyColour DesignedClass(int key) {
    // Keys 14 and 21 are orange, keys in this set are grey, and all others are dark.
    const std::set<int> grey = {0, 1, 5, 6, 7, 8, 12, 13, 15, 19, 20, 22};
    if (key == 14 || key == 21)
        return mirtaz::ui::KeyColour::Orange;
    return grey.count(key) ? mirtaz::ui::KeyColour::Grey : mirtaz::ui::KeyColour::Dark;
}

bool OneOf(const Colour& colour, const std::vector<Colour>& set) {
    return std::find(set.begin(), set.end(), colour) != set.end();
}

std::string Where(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Each corner pixel plus its inward horizontal and vertical neighbours, 12 pixels in all; e.g. for
// 32x24 the top-right three are (31,0), (30,0) and (31,1).
std::set<std::pair<int, int>> CornerPixels(int width, int height) {
    std::set<std::pair<int, int>> corners;
    const int r = width - 1, b = height - 1;
    for (const auto [x, y, dx, dy] :
         {std::array{0, 0, 1, 1}, {r, 0, -1, 1}, {0, b, 1, -1}, {r, b, -1, -1}})
        corners.insert({{x, y}, {x + dx, y}, {x, y + dy}});
    return corners;
}

// Parameterised by key index; SetUp decodes both 1x pictures, and an assertion failure there skips
// the test body.
class KeyPicture : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        colours = ColoursOf(DesignedClass(GetParam()));
        char name[16];
        std::snprintf(name, sizeof name, "%02d.png", GetParam());
        off = DecodePalettePng(KeysFolder() / ("off_" + std::string(name)));
        on = DecodePalettePng(KeysFolder() / ("on_" + std::string(name)));
        ASSERT_EQ(off.Error, "");
        ASSERT_EQ(on.Error, "");
        // Keys 19 and 20 are 52 pixels tall and all others 24; every key is 32 wide.
        const bool tall = GetParam() == 19 || GetParam() == 20;
        ASSERT_EQ(off.Width, 32);
        ASSERT_EQ(off.Height, tall ? 52 : 24);
        ASSERT_EQ(on.Width, off.Width);
        ASSERT_EQ(on.Height, off.Height);
        ASSERT_EQ(off.Palette.size(), 16u);
        // Because the palette and transparent index are shared, the tests can compare raw indices
        // between the two pictures.
        ASSERT_EQ(on.Palette, off.Palette) << "both pictures of a key share one palette";
        ASSERT_GE(off.TransparentIndex, 0);
        ASSERT_EQ(on.TransparentIndex, off.TransparentIndex);
        w = off.Width;
        h = off.Height;
    }

    // True on the outermost ring of pixels.
    bool OnOuterRing(int x, int y) const { return x == 0 || y == 0 || x == w - 1 || y == h - 1; }

    ClassColours colours;
    DecodedGif off, on;
    int w = 0, h = 0;
};

TEST_P(KeyPicture, YellowIsTransparentAndOnlyAtTheTwelveCornerPixels) {
    EXPECT_EQ(Hex(off.Palette[static_cast<std::size_t>(off.TransparentIndex)]), Hex(Yellow));
    const auto corners = CornerPixels(w, h);
    for (const DecodedGif* picture : {&off, &on})
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool transparent = picture->Index(x, y) == picture->TransparentIndex;
                // Transparency must appear exactly at the 12 corner pixels, in both states.
                EXPECT_EQ(transparent, corners.count({x, y}) == 1)
                    << (picture == &on ? "pressed " : "released ") << Where(x, y);
                // Also fails if yellow is used opaquely anywhere, for instance through a second
                // yellow palette entry.
                EXPECT_TRUE(transparent || !(picture->At(x, y) == Yellow)) << Where(x, y);
            }
}

TEST_P(KeyPicture, UsesEightOrNineColours) {
    for (const DecodedGif* picture : {&off, &on}) {
        // Counts distinct palette indices, not distinct colours.
        const std::set<std::uint8_t> used(picture->Pixels.begin(), picture->Pixels.end());
        EXPECT_GE(used.size(), 8u);
        EXPECT_LE(used.size(), 9u);
    }
}

TEST_P(KeyPicture, OutlineIsBlackWithDarkGreyCornerTurns) {
    const auto corners = CornerPixels(w, h);
    for (const DecodedGif* picture : {&off, &on}) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (OnOuterRing(x, y) && !corners.count({x, y})) {
                    EXPECT_EQ(Hex(picture->At(x, y)), Hex(Black)) << Where(x, y);
                }
        // The diagonal pixel just inside each corner must be one of the two dark greys listed.
        for (const auto [x, y] : {std::array{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}})
            EXPECT_TRUE(OneOf(picture->At(x, y), {FromHex(0x4F3F4F), FromHex(0x4F4F4F)}))
                << Where(x, y) << " is " << Hex(picture->At(x, y));
    }
}

TEST_P(KeyPicture, OuterRingIsTheSameWhenPressed) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (OnOuterRing(x, y)) {
                // Indices are compared directly, which the shared palette checked in SetUp allows.
                EXPECT_EQ(on.Index(x, y), off.Index(x, y)) << Where(x, y);
            }
}

TEST_P(KeyPicture, BevelIsLitFromTopLeftAndReversedWhenPressed) {
    struct Edge {
        const char* Name;
        int X, Y, Dx, Dy, Length;
        bool LitWhenReleased;
    };
    // Each bevel edge runs one pixel inside the outline and stops short of the corners, e.g. with
    // w=32 the top edge covers x 2-29 on row 1.
    const Edge edges[] = {{"top", 2, 1, 1, 0, w - 4, true},
                          {"left", 1, 2, 0, 1, h - 4, true},
                          {"bottom", 2, h - 2, 1, 0, w - 4, false},
                          {"right", w - 2, 2, 0, 1, h - 4, false}};
    for (const Edge& edge : edges)
        for (int i = 0; i < edge.Length; ++i) {
            const int x = edge.X + i * edge.Dx, y = edge.Y + i * edge.Dy;
            // Released, the top and left edges are lit and the bottom and right shaded; pressed
            // swaps the two sets.
            const auto& releasedSet = edge.LitWhenReleased ? colours.Light : colours.Dark;
            const auto& pressedSet = edge.LitWhenReleased ? colours.Dark : colours.Light;
            EXPECT_TRUE(OneOf(off.At(x, y), releasedSet))
                << "released " << edge.Name << " " << Where(x, y) << " is " << Hex(off.At(x, y));
            EXPECT_TRUE(OneOf(on.At(x, y), pressedSet))
                << "pressed " << edge.Name << " " << Where(x, y) << " is " << Hex(on.At(x, y));
        }
}

TEST_P(KeyPicture, FaceHasTheColourOfItsClass) {
    for (const DecodedGif* picture : {&off, &on}) {
        std::map<std::uint8_t, int> counts;
        // Counts only pixels inside the outline and bevel, at least 2 from each edge.
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                ++counts[picture->Index(x, y)];
        // On a tie, max_element returns the first maximum, which is the lowest index because the
        // map is ordered.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(Hex(picture->Palette[most->first]), Hex(colours.Face));
        // The face colour must also reach both inner corners, just inside the bevel.
        EXPECT_EQ(Hex(picture->At(2, 2)), Hex(colours.Face));
        EXPECT_EQ(Hex(picture->At(w - 3, h - 3)), Hex(colours.Face));
    }
}

TEST_P(KeyPicture, PressedInsideIsReleasedInsideMovedRightAndDown) {
    // Every released pixel from (3,3) to (w-4,h-4) must reappear one right and one down in the
    // pressed picture, e.g. off(3,3) at on(4,4).
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x)
            EXPECT_EQ(Hex(on.At(x + 1, y + 1)), Hex(off.At(x, y))) << "released " << Where(x, y);
    // The pressed picture's row 3 and column 3, left uncovered by the shift, must show plain face
    // colour.
    for (int i = 3; i < w - 2; ++i)
        EXPECT_EQ(Hex(on.At(i, 3)), Hex(colours.Face)) << "vacated row " << Where(i, 3);
    for (int i = 3; i < h - 2; ++i)
        EXPECT_EQ(Hex(on.At(3, i)), Hex(colours.Face)) << "vacated column " << Where(3, i);
}

TEST_P(KeyPicture, WhiteLegendCastsBlackShadowDownRight) {
    for (const DecodedGif* picture : {&off, &on}) {
        int white = 0, shadow = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!(picture->At(x, y) == White))
                    continue;
                ++white;
                // White must lie at least 3 pixels inside every edge, which also keeps the (x+1,
                // y+1) read below inside the picture.
                ASSERT_TRUE(x >= 3 && y >= 3 && x < w - 3 && y < h - 3)
                    << "legend outside the face at " << Where(x, y);
                const Colour below = picture->At(x + 1, y + 1);
                EXPECT_TRUE(below == White || below == Black) << "no shadow under " << Where(x, y);
                shadow += below == Black;
            }
        // At least 8 white pixels, and at least one of them must cast a black shadow.
        EXPECT_GE(white, 8) << "legend too faint";
        EXPECT_GT(shadow, 0);
    }
}

// The 2x and 3x sets are drawn, not enlarged: the outline is as many pixels wide as the scale on
// every side, the corners are cut within twice that, and the pictures keep the 1x design.
TEST_P(KeyPicture, ScaledSetsKeepTheDesignWithLinesAsWideAsTheScale) {
    for (int s : {2, 3}) {
        for (const char* state : {"off", "on"}) {
            char name[32];
            std::snprintf(name, sizeof name, "%s_%02d@%dx.png", state, GetParam(), s);
            SCOPED_TRACE(name);
            const DecodedGif big = DecodePalettePng(KeysFolder() / name);
            ASSERT_EQ(big.Error, "");
            ASSERT_EQ(big.Width, w * s);
            ASSERT_EQ(big.Height, h * s);
            EXPECT_EQ(big.Palette, off.Palette);
            EXPECT_EQ(big.TransparentIndex, off.TransparentIndex);
            const DecodedGif& small = std::string(state) == "on" ? on : off;
            const int W = big.Width, H = big.Height;
            // Across the middle of each edge: s outline pixels, then s bevel pixels of the colour
            // the 1x picture has there.
            struct Edge {
                const char* Name;
                int X, Y, Dx, Dy, SmallX, SmallY;
            };
            // Each edge is sampled at its middle, walking inward: for s=3 and w=32, pixels
            // (48,0)-(48,2) must be black, (48,3)-(48,5) must match the 1x pixel (16,1), and
            // (48,6) must not be black.
            const Edge edges[] = {{"top", W / 2, 0, 0, 1, w / 2, 1},
                                  {"bottom", W / 2, H - 1, 0, -1, w / 2, h - 2},
                                  {"left", 0, H / 2, 1, 0, 1, h / 2},
                                  {"right", W - 1, H / 2, -1, 0, w - 2, h / 2}};
            for (const Edge& edge : edges) {
                for (int i = 0; i < 2 * s; ++i) {
                    const Colour expected = i < s ? Black : small.At(edge.SmallX, edge.SmallY);
                    const int x = edge.X + i * edge.Dx, y = edge.Y + i * edge.Dy;
                    EXPECT_EQ(Hex(big.At(x, y)), Hex(expected)) << edge.Name << " " << Where(x, y);
                }
                const int x = edge.X + 2 * s * edge.Dx, y = edge.Y + 2 * s * edge.Dy;
                EXPECT_FALSE(big.At(x, y) == Black) << edge.Name << ": outline wider than " << s;
            }
            int white = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // The corner region allowed to be transparent is a 2s by 2s square at each
                    // corner.
                    const bool inCorner =
                        (x < 2 * s || x >= W - 2 * s) && (y < 2 * s || y >= H - 2 * s);
                    if (big.Index(x, y) == big.TransparentIndex) {
                        EXPECT_TRUE(inCorner)
                            << "transparent outside the corners at " << Where(x, y);
                    }
                    if (big.At(x, y) == White) {
                        ++white;
                        // The legend must stay at least 3s pixels inside every edge, the scaled
                        // face border.
                        EXPECT_TRUE(x >= 3 * s && y >= 3 * s && x < W - 3 * s && y < H - 3 * s)
                            << "legend outside the face at " << Where(x, y);
                    }
                }
            // The legend's ink grows with the area, about s squared times the 1x ink (less where
            // following the edges rounds the corners of dots).
            int smallWhite = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    smallWhite += small.At(x, y) == White;
            // E.g. 20 white pixels at 1x and s=2 allow between 40 and 100 white pixels in the
            // large picture, with integer division.
            EXPECT_GE(white, smallWhite * s * s / 2);
            EXPECT_LE(white, smallWhite * s * s * 5 / 4);
        }
    }
}

// One instance per key, 0 to KeyCount-1, named by its index followed by the key table's Name.
INSTANTIATE_TEST_SUITE_P(AllKeys, KeyPicture, testing::Range(0, static_cast<int>(mirtaz::KeyCount)),
                         [](const testing::TestParamInfo<int>& info) {
                             const auto name =
                                 mirtaz::KeyTable[static_cast<std::size_t>(info.param)].Name;
                             return std::to_string(info.param) + "_" +
                                    std::string(name.begin(), name.end());
                         });

} // namespace
