#include "Fonts.h"

#include "Dpi.h"
#include "WideText.h"

#include <array>
#include <cwchar>
#include <string>

namespace mirtaz::win32 {

namespace {

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Asked once a face for the run: fonts are not installed while a window is open.
const std::wstring& FaceFor(ui::FontFace face) {
    static std::array<std::wstring, 3> chosen;
    static std::array<bool, 3> known{};
    const auto index = static_cast<std::size_t>(face);
    if (!known.at(index)) {
        known[index] = true;
        for (const std::u16string_view name : ui::FaceNames(face)) {
            if (Installed(Wide(name))) {
                chosen[index] = Wide(name);
                break;
            }
        }
    }
    return chosen[index];
}

} // namespace

HFONT CreateDesignFont(const ui::FontChoice& choice, UINT dpi, FontMeasure measure) {
    const bool fixed = choice.Face == ui::FontFace::Fixed;
    LOGFONTW font{};
    // A negative height asks for the em, a positive one for the cell.
    const auto pixels = static_cast<LONG>(
        MulDiv(ui::FontPixels(choice.Points), static_cast<int>(dpi), static_cast<int>(DefaultDpi)));
    font.lfHeight = measure == FontMeasure::Em ? -pixels : pixels;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    // Without an installed face the system picks one of this pitch for the Japanese set.
    font.lfPitchAndFamily = fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS;
    wcsncpy(font.lfFaceName, FaceFor(choice.Face).c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

} // namespace mirtaz::win32
