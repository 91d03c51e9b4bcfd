/*
 * Builds PNG files in memory. The output is the eight-byte signature followed by chunks, each
 * holding its length, its type and data, and a CRC-32 over the type and data. zlib computes the
 * CRC and deflates the scanlines. EncodePalettePng packs a Picture into 4-bit indexed rows with
 * the palette and a one-entry alpha table, and EncodeRgbPng writes 8-bit truecolour rows. Both
 * give every row filter byte 0 and hand the raw bytes to Assemble, which writes IHDR, the optional
 * PLTE and tRNS, one IDAT and IEND in that order.
 */
#include "PngFile.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace keygen {

namespace {

// Most significant byte first, as PNG stores numbers, e.g. 13 becomes 00 00 00 0D.
void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so it starts counting after the length
    // bytes.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The 13-byte IHDR body: width, height, bit depth and colour type, then compression, filter and
// interlace methods, all 0.
Bytes Header(int width, int height, std::uint8_t bitDepth, std::uint8_t colourType) {
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    return header;
}

// Scanlines each prefixed with filter type 0 (none), deflated.
Bytes Deflate(const Bytes& scanlines) {
    // compressBound gives the worst-case size; compress2 then writes the real length back into
    // size, and the buffer is shrunk to it. Level 9 is zlib's strongest compression.
    uLongf size = compressBound(static_cast<uLong>(scanlines.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, scanlines.data(), static_cast<uLong>(scanlines.size()), 9) !=
        Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

// PLTE must come before tRNS and IDAT; an empty palette or alpha vector leaves that chunk out.
Bytes Assemble(const Bytes& header, const Bytes& palette, const Bytes& alpha, const Bytes& raw) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    if (!palette.empty())
        PutChunk(png, "PLTE", palette);
    if (!alpha.empty())
        PutChunk(png, "tRNS", alpha);
    PutChunk(png, "IDAT", Deflate(raw));
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace

Bytes EncodePalettePng(const Picture& picture) {
    Bytes palette;
    for (const Rgb& colour : Palette)
        palette.insert(palette.end(), {colour.R, colour.G, colour.B});
    // A tRNS body of one 0 byte makes palette entry 0 fully transparent and leaves all later
    // entries opaque.
    static_assert(Transparent == 0, "tRNS lists alpha from entry 0 on");
    const Bytes alpha = {0};

    Bytes raw;
    for (int y = 0; y < picture.Height; ++y) {
        // Each scanline starts with filter type 0.
        raw.push_back(0);
        // Two pixels per byte, the left one in the high nibble, e.g. indices 3 and 10 give 0x3A;
        // an odd width pads the last low nibble with 0. Indices must fit in four bits.
        for (int x = 0; x < picture.Width; x += 2) {
            const int low = x + 1 < picture.Width ? picture.At(x + 1, y) : 0;
            raw.push_back(static_cast<std::uint8_t>(picture.At(x, y) << 4 | low));
        }
    }
    // Bit depth 4 with colour type 3 is indexed colour.
    return Assemble(Header(picture.Width, picture.Height, 4, 3), palette, alpha, raw);
}

Bytes EncodeRgbPng(int width, int height, const std::vector<Rgb>& pixels) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            // The pixels are row-major and must hold at least width times height entries.
            const Rgb& colour = pixels[static_cast<std::size_t>(y * width + x)];
            raw.insert(raw.end(), {colour.R, colour.G, colour.B});
        }
    }
    // Colour type 2 is truecolour, so no palette or alpha chunk is written.
    return Assemble(Header(width, height, 8, 2), {}, {}, raw);
}

} // namespace keygen
