/*
 * Reads a GIF back with giflib into the DecodedGif form the tests compare: size, palette,
 * transparent index and raw pixel indices. Failures go into Error rather than being thrown, and
 * the gif handle is closed on every path after it is opened. Hex and FromHex convert colours to
 * and from "#RRGGBB" text and 0xRRGGBB numbers.
 */
#include "GifDecoder.h"

#include <gif_lib.h>

#include <cstdio>

DecodedGif DecodeGif(const std::filesystem::path& path) {
    DecodedGif decoded;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.string().c_str(), &error);
    if (!gif) {
        decoded.Error = "cannot open " + path.string();
        return decoded;
    }
    // DGifSlurp reads all images into memory; a file with more than one image is rejected.
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        decoded.Error = "not a one-image GIF: " + path.string();
        DGifCloseFile(gif, &error);
        return decoded;
    }
    const SavedImage& image = gif->SavedImages[0];
    // The image's own colour map wins over the global one; with neither, the palette stays empty.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    decoded.Width = image.ImageDesc.Width;
    decoded.Height = image.ImageDesc.Height;
    if (map)
        for (int i = 0; i < map->ColorCount; ++i)
            decoded.Palette.push_back(
                {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    GraphicsControlBlock control{};
    // Only the control block of image 0 counts; without one, TransparentIndex keeps -1.
    if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
        decoded.TransparentIndex = control.TransparentColor;
    decoded.Pixels.assign(image.RasterBits,
                          image.RasterBits + static_cast<std::size_t>(decoded.Width) *
                                                 static_cast<std::size_t>(decoded.Height));
    DGifCloseFile(gif, &error);
    return decoded;
}

std::string Hex(const Colour& colour) {
    // Eight bytes hold "#", six hex digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.R, colour.G, colour.B);
    return text;
}

// E.g. 0xFF8000 gives R 255, G 128, B 0; bits above the low 24 are dropped.
Colour FromHex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}
