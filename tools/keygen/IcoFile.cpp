#include "IcoFile.h"

#include <stdexcept>

namespace keygen {

namespace {

Bytes EncodeBitmap(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t maskStride = (width + 31) / 32 * 4;
    Bytes out;
    PutLittleEndian(out, 40, 4);         // header size
    PutLittleEndian(out, width, 4);      //
    PutLittleEndian(out, 2 * height, 4); // colour bitmap and mask, stacked
    PutLittleEndian(out, 1, 2);          // planes
    PutLittleEndian(out, 32, 2);         // bits per pixel
    PutLittleEndian(out, 0, 4);          // uncompressed
    PutLittleEndian(out, width * height * 4 + maskStride * height, 4);
    for (int i = 0; i < 4; ++i)
        PutLittleEndian(out, 0, 4); // resolution and colour counts

    // Rows run bottom-up in both the colour bitmap and the mask.
    for (int y = picture.Height - 1; y >= 0; --y)
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint8_t index = picture.At(x, y);
            const Rgb colour = index == Transparent ? Rgb{0, 0, 0} : Palette[index];
            out.insert(out.end(), {colour.B, colour.G, colour.R,
                                   static_cast<std::uint8_t>(index == Transparent ? 0 : 255)});
        }
    for (int y = picture.Height - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < picture.Width; ++x)
            if (picture.At(x, y) == Transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

Bytes EncodeIco(const std::vector<Picture>& pictures) {
    std::vector<Bytes> images;
    for (const Picture& picture : pictures) {
        if (picture.Width != picture.Height || picture.Width < 1 || picture.Width > 256)
            throw std::invalid_argument("icon images are squares of 1 to 256 pixels");
        images.push_back(picture.Width == 256 ? EncodePalettePng(picture) : EncodeBitmap(picture));
    }

    Bytes out;
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2); // icon, not cursor
    PutLittleEndian(out, static_cast<std::uint32_t>(images.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto size = static_cast<std::uint32_t>(pictures[i].Width % 256); // 0 means 256
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size), 0, 0});
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

} // namespace keygen
