#include "ui/Accessible.h"

#include "ui/KeyFaces.h"
#include "ui/Panel.h"

namespace mirtaz::ui {

namespace {

// Said after the memory label's name when the mark goes.
constexpr std::u16string_view MemoryMarkGone = u"なし";
// Between the parts of one message: a pause in Japanese speech.
constexpr std::u16string_view PartSeparator = u"、";

std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

// A label's accessible name, then what it says.
std::u16string Named(std::string_view label, std::u16string_view text) {
    return std::u16string(FindLabel(label).AccessibleName) + u' ' + std::u16string(text);
}

void Add(std::u16string& message, std::u16string_view part) {
    if (!message.empty()) {
        message += PartSeparator;
    }
    message += part;
}

} // namespace

std::u16string KeyFunctionName(std::int16_t key) {
    const std::u16string_view tip = FaceOf(key).ToolTip;
    if (tip.starts_with(u'[')) {
        return std::u16string(Trimmed(tip.substr(1, tip.find(u']') - 1)));
    }
    return std::u16string(Trimmed(tip.substr(0, tip.find(u" ["))));
}

std::u16string KeyDescription(std::int16_t key) {
    const std::u16string_view face = FaceOf(key).Face;
    return face == KeyFunctionName(key) ? std::u16string() : std::u16string(face);
}

std::u16string Announcement(const DisplayState& before, const DisplayState& after, Echo echo) {
    if (after.lblErrVisible && !before.lblErrVisible) {
        return Named("lblErr", after.lblErr);
    }
    std::u16string message;
    if (after.lblMode != before.lblMode) {
        Add(message, Named("lblMode", after.lblMode));
    }
    if (after.lblPosition != before.lblPosition) {
        Add(message, Named("lblPosition", after.lblPosition));
    }
    if (after.lblMemory != before.lblMemory) {
        Add(message,
            Named("lblMemory", after.lblMemory.empty() ? MemoryMarkGone : after.lblMemory));
    }
    const bool errorGone = before.lblErrVisible && !after.lblErrVisible;
    const bool displayChanged = after.lblDisp != before.lblDisp && echo != Echo::TypedCharacter;
    if (errorGone || displayChanged) {
        Add(message, after.lblDisp);
    }
    return message;
}

} // namespace mirtaz::ui
