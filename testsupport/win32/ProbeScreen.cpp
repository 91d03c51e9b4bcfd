// The probe's look at the screen: what a window shows, pixel for pixel.
#include "ProbeCommands.h"

#include <vector>

namespace mirtaz::probe {

// Copies from the screen device context, so whatever covers the window at that moment appears in
// the picture too.
bool Capture(HWND window, const wchar_t* file) {
    // The primary screen's size, kept as the area when window is null.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (window != nullptr) {
        GetClientRect(window, &area);
        // Maps the client rectangle's two corners to screen coordinates, which BitBlt needs as its
        // source position.
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // A client area of zero width or height produces no file.
    if (width <= 0 || height <= 0) {
        return false;
    }
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as a bitmap file keeps its rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Rows are padded to a multiple of four bytes; for example, width 10 gives 30 bytes, rounded
    // up to 32.
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    header.biSizeImage = rowBytes * static_cast<DWORD>(height);
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    // The DIB section's bits use the same bottom-up, padded layout as the file, so they are
    // written straight after the two headers.
    const HBITMAP picture = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                             DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, picture);
    const bool copied =
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY) != 0;
    // Makes sure GDI has finished copying into bits before they are read.
    GdiFlush();
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42; // "BM"
    // The pixels start after the 14-byte file header and the 40-byte info header, at offset 54.
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + header.biSizeImage;
    const HANDLE out =
        CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool saved = copied && out != INVALID_HANDLE_VALUE &&
                       WriteFile(out, &fileHeader, sizeof fileHeader, &written, nullptr) != 0 &&
                       WriteFile(out, &header, sizeof header, &written, nullptr) != 0 &&
                       WriteFile(out, bits, header.biSizeImage, &written, nullptr) != 0;
    if (out != INVALID_HANDLE_VALUE) {
        CloseHandle(out);
    }
    // The bitmap is deselected before its device context and the bitmap itself are deleted, and
    // the screen context is released last.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
    ReleaseDC(nullptr, screen);
    return saved;
}

} // namespace mirtaz::probe
