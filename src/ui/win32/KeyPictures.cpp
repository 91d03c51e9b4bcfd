/*
 * Keeps one bitmap for each key's released and pressed picture, loaded only when first asked for.
 * A picture is loaded from the resource set for the screen's scale. Its yellow palette entry is
 * turned into the button-face colour, and it is then stretched to the layout's size for that key.
 * Changing the dpi or the system colours drops every cached bitmap, so the next call to Picture
 * reloads it.
 */
#include "KeyPictures.h"

#include "Dpi.h"
#include "Resources.h"
#include "ui/KeypadLayout.h"

#include <vector>

namespace mirtaz::win32 {

namespace {

// Example: key 3, pressed, scale 2 gives MIRTAZ_KEY_PICTURES + 200 + 50 + 3. The released and
// pressed ids stay apart only while key is below 50.
constexpr int ResourceId(std::int16_t key, bool pressed, int scale) {
    return MIRTAZ_KEY_PICTURES + 100 * scale + (pressed ? 50 : 0) + key;
}

// The picture's one transparent colour, pure yellow, becomes the colour behind the keys.
void FillTransparent(HBITMAP picture) {
    const HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(memory, picture);
    RGBQUAD colours[256];
    // Only a palette DIB section has a colour table; for any other bitmap the count is 0 and the
    // loop and SetDIBColorTable change nothing.
    const UINT count = GetDIBColorTable(memory, 0, 256, colours);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (UINT i = 0; i < count; ++i) {
        if (colours[i].rgbRed == 0xFF && colours[i].rgbGreen == 0xFF && colours[i].rgbBlue == 0) {
            // An RGBQUAD is ordered blue, green, red, reserved, so the COLORREF's parts are taken
            // in reverse order.
            colours[i] = {GetBValue(face), GetGValue(face), GetRValue(face), 0};
        }
    }
    SetDIBColorTable(memory, 0, count, colours);
    SelectObject(memory, old);
    DeleteDC(memory);
}

// `picture` drawn at `size`, smoothly, as a new bitmap; the old one is deleted.
HBITMAP Resized(HBITMAP picture, SIZE size) {
    BITMAP drawn{};
    GetObjectW(picture, sizeof drawn, &drawn);
    // At the right size the same handle comes back undeleted, so the caller's variable stays
    // valid.
    if (drawn.bmWidth == size.cx && drawn.bmHeight == size.cy) {
        return picture;
    }
    const HDC screen = GetDC(nullptr);
    const HBITMAP resized = CreateCompatibleBitmap(screen, size.cx, size.cy);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    const HGDIOBJ oldFrom = SelectObject(from, picture);
    const HGDIOBJ oldTo = SelectObject(to, resized);
    // HALFTONE averages the source pixels, and the brush origin must be reset after choosing that
    // mode.
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, drawn.bmWidth, drawn.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    // The handle passed in is no longer valid, which is why Picture stores the result over it.
    DeleteObject(picture);
    return resized;
}

} // namespace

KeyPictures::~KeyPictures() {
    Drop();
}

void KeyPictures::Drop() {
    for (HBITMAP& picture : pictures_) {
        if (picture != nullptr) {
            DeleteObject(picture);
            picture = nullptr;
        }
    }
}

void KeyPictures::UseDpi(UINT dpi) {
    if (dpi != dpi_) {
        Drop();
        dpi_ = dpi;
    }
}

void KeyPictures::ColoursChanged() {
    Drop();
}

HBITMAP KeyPictures::Picture(std::int16_t key, bool pressed) {
    if (key < 0 || key >= KeyCount) {
        return nullptr;
    }
    // Released pictures sit at [key], pressed ones at [key + KeyCount].
    HBITMAP& picture = pictures_[static_cast<std::size_t>(key + (pressed ? KeyCount : 0))];
    if (picture == nullptr) {
        const double scale = ScaleOf(dpi_);
        picture = static_cast<HBITMAP>(LoadImageW(
            instance_, MAKEINTRESOURCEW(ResourceId(key, pressed, ui::KeyPictureScale(scale))),
            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (picture != nullptr) {
            // The yellow is replaced before resizing, so the smoothing blends the edges with the
            // face colour rather than with yellow.
            FillTransparent(picture);
            const ui::PixelSize size = ui::KeyPictureSize(key, scale);
            picture = Resized(picture, {size.Width, size.Height});
        }
    }
    return picture;
}

} // namespace mirtaz::win32
