#include "GifFile.h"

#include <gif_lib.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace keygen {

namespace {

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// giflib hands the encoded bytes here; collecting them lets us write the file like any other.
int Collect(GifFileType* gif, const GifByteType* data, int length) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes.insert(bytes.end(), data, data + length);
    return length;
}

void Check(int result, const std::filesystem::path& path) {
    if (result != GIF_OK)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void WriteGif(const std::filesystem::path& path, const Picture& picture) {
    std::array<GifColorType, PaletteSize> colours{};
    for (std::size_t i = 0; i < Palette.size(); ++i)
        colours[i] = {Palette[i].R, Palette[i].G, Palette[i].B};
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(PaletteSize, colours.data()));

    std::vector<std::uint8_t> bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, Collect, &error));
    if (!gif || !map)
        throw std::runtime_error("cannot create " + path.string());
    // The transparency block needs the 89a format.
    EGifSetGifVersion(gif.get(), true);
    Check(EGifPutScreenDesc(gif.get(), picture.Width, picture.Height, 4, Transparent, map.get()),
          path);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = Transparent;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
          path);

    Check(EGifPutImageDesc(gif.get(), 0, 0, picture.Width, picture.Height, false, nullptr), path);
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.Width));
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x)
            row[static_cast<std::size_t>(x)] = picture.At(x, y);
        Check(EGifPutLine(gif.get(), row.data(), picture.Width), path);
    }
    int closeError = 0;
    if (EGifCloseFile(gif.release(), &closeError) != GIF_OK)
        throw std::runtime_error("cannot finish " + path.string());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace keygen
