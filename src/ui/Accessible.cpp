/*
 * Derives screen-reader text from key faces and the display state, and prefixes the error label's
 * accessible name when an error shows.
 */
#include "ui/Accessible.h"

#include "ui/KeyFaces.h"
#include "ui/Panel.h"

namespace mirtaz::ui {

namespace {

// Strips only leading and trailing spaces; text of nothing but spaces gives an empty view.
std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

} // namespace

std::u16string KeyFunctionName(std::int16_t key) {
    const std::u16string_view tip = FaceOf(key).ToolTip;
    // "[Name] ..." yields the bracketed part; otherwise the text before " [" is used, or the whole
    // tip when find returns npos.
    if (tip.starts_with(u'[')) {
        return std::u16string(Trimmed(tip.substr(1, tip.find(u']') - 1)));
    }
    return std::u16string(Trimmed(tip.substr(0, tip.find(u" ["))));
}

std::u16string KeyDescription(std::int16_t key) {
    const std::u16string_view face = FaceOf(key).Face;
    return face == KeyFunctionName(key) ? std::u16string() : std::u16string(face);
}

std::u16string SpokenDisplay(const DisplayState& display) {
    if (display.lblErrVisible) {
        return std::u16string(FindLabel("lblErr").AccessibleName) + u' ' + display.lblErr;
    }
    return display.lblDisp;
}

} // namespace mirtaz::ui
