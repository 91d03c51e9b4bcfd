/*
 * Generates every resource file the program loads. It writes a PNG and a BMP of each key picture
 * for every scale, key and state, the application icon as GIF, ICO and per-size theme PNGs, and a
 * Qt resource list. The list and the key files are both enumerated from PictureScales, KeyCount
 * and KeyFileName, so the names they use agree. Every write goes through WriteBytes, which throws
 * on failure so the caller can report it.
 */
#include "Resources.h"

#include "BmpFile.h"
#include "GifFile.h"
#include "IcoFile.h"
#include "IconPicture.h"
#include "KeyPicture.h"
#include "PngFile.h"
#include "engine/KeyTable.h"
#include "ui/KeypadLayout.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace keygen {

namespace {

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    // Truncation replaces any earlier file; a failed open leaves the stream bad, so the check
    // after the write also catches that.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

// Sizes of the icon theme; 16 and 48 come from the 16-pixel drawing, the rest from 32.
Picture IconOfSize(int size) {
    // E.g. 64 doubles the 32-pixel drawing, 48 triples the 16-pixel one (48 % 32 is 16), and 16
    // uses it as drawn.
    return size % 32 == 0 ? ScaleUp(DrawIcon32(), size / 32) : ScaleUp(DrawIcon16(), size / 16);
}

std::string QrcText() {
    // A Qt resource collection; with prefix "/", files are named relative to the folder holding
    // the qrc.
    std::string text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // Only the key PNGs and the GIF icon are listed; the BMP, ICO and theme files are written but
    // not named here.
    for (int scale : PictureScales)
        for (bool pressed : {false, true})
            for (int key = 0; key < mirtaz::KeyCount; ++key)
                text += "    <file>keys/" + KeyFileName(key, pressed, scale) + "</file>\n";
    text += "    <file>icon/Mirtaz.gif</file>\n</qresource>\n</RCC>\n";
    return text;
}

} // namespace

// Named as the program looks for them.
std::string KeyFileName(int key, bool pressed, int scale) {
    return mirtaz::ui::KeyPictureFile(static_cast<std::int16_t>(key), pressed, scale);
}

Picture DrawKeyPicture(int key, bool pressed, int scale) {
    return DrawKey(mirtaz::ui::FaceOf(static_cast<std::int16_t>(key)), pressed, scale);
}

void WriteResources(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // create_directories also makes missing parents and does nothing when the folder exists.
    fs::create_directories(folder / "keys");
    for (int scale : PictureScales)
        for (int key = 0; key < mirtaz::KeyCount; ++key)
            for (bool pressed : {false, true}) {
                const Picture picture = DrawKeyPicture(key, pressed, scale);
                const std::filesystem::path png =
                    folder / "keys" / KeyFileName(key, pressed, scale);
                // The BMP gets the same name with its extension replaced, which is how BitmapTest
                // pairs the two.
                WriteBytes(png, EncodePalettePng(picture));
                // The same picture as the Windows program carries it.
                WriteBytes(std::filesystem::path(png).replace_extension(".bmp"),
                           EncodePaletteBmp(picture));
            }

    fs::create_directories(folder / "icon");
    WriteGif(folder / "icon" / "Mirtaz.gif", DrawIcon32());
    std::vector<Picture> sizes;
    // The ICO's entries follow IconSizes order.
    for (int size : IconSizes)
        sizes.push_back(IconOfSize(size));
    WriteBytes(folder / "icon" / "Mirtaz.ico", EncodeIco(sizes));
    for (int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        // Theme folders are named like "48x48", one per icon size.
        const fs::path apps = folder / "icon" / "hicolor" / name / "apps";
        fs::create_directories(apps);
        WriteBytes(apps / "mirtaz.png", EncodePalettePng(IconOfSize(size)));
    }
    WriteText(folder / "resources.qrc", QrcText());
}

} // namespace keygen
