/*
 * Reads a palette PNG through libpng into the DecodedGif shape the GIF tests use, so both formats
 * are checked the same way. Each failure path destroys the libpng structs and returns with only
 * Error filled in, and the unique_ptr deleter closes the file on every return.
 */
#include "PngDecoder.h"

#include <png.h>

#include <cstdio>
#include <memory>

DecodedGif DecodePalettePng(const std::filesystem::path& path) {
    DecodedGif decoded;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.string().c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        decoded.Error = "cannot open " + path.string();
        return decoded;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        decoded.Error = "libpng failed to start";
        return decoded;
    }
    // libpng reports read errors by longjmp back to this point, possibly midway through
    // png_read_image, so decoded is reset to drop any half-filled fields.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        decoded = {};
        decoded.Error = "not a readable PNG: " + path.string();
        return decoded;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        decoded.Error = "not a palette PNG: " + path.string();
        return decoded;
    }
    png_set_packing(png); // one byte per index
    // Applies the packing transform to info before the sizes are read from it.
    png_read_update_info(png, info);
    decoded.Width = static_cast<int>(png_get_image_width(png, info));
    decoded.Height = static_cast<int>(png_get_image_height(png, info));

    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    for (int i = 0; i < colours; ++i)
        decoded.Palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
    png_bytep alpha = nullptr;
    int alphas = 0;
    // Only the first palette entry with alpha 0 becomes TransparentIndex; without a tRNS chunk the
    // field keeps its default.
    if (png_get_tRNS(png, info, &alpha, &alphas, nullptr) & PNG_INFO_tRNS)
        for (int i = 0; i < alphas; ++i)
            if (alpha[i] == 0) {
                decoded.TransparentIndex = i;
                break;
            }

    // Pixels holds one index byte per pixel, row after row, and each row pointer aims into it so
    // png_read_image writes straight into the result; row 2 of a 10-wide image starts at offset
    // 20.
    decoded.Pixels.resize(static_cast<std::size_t>(decoded.Width * decoded.Height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(decoded.Height));
    for (int y = 0; y < decoded.Height; ++y)
        rows[static_cast<std::size_t>(y)] =
            decoded.Pixels.data() + static_cast<std::size_t>(y * decoded.Width);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}
