// The one way text reaches the display, and the guard that keeps a value from being shown cut
// before its decimal point.
#include "engine/Calculator.h"
#include "notation/ValueWriter.h"

#include <cmath>

namespace mirtaz {

namespace {

std::u16string_view TrimSpaces(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::size_t CaptionLength(std::u16string_view text) {
    const std::size_t limit =
        !text.empty() && text.front() == u'-' ? DisplayWidth + 1 : DisplayWidth;
    return std::min(limit, text.size());
}

// True when showing `text` keeps every character before its decimal point.
bool FitsDisplay(std::u16string_view text) {
    text = TrimSpaces(text);
    const auto point = text.find(u'.');
    const std::size_t integral = point == std::u16string_view::npos ? text.size() : point;
    return !text.empty() && integral <= CaptionLength(text);
}

} // namespace

void Calculator::ShowDisplay(std::u16string_view text) {
    text = TrimSpaces(text);
    display_.lblDispToolTip.assign(text);
    display_.lblDisp.assign(text.substr(0, CaptionLength(text)));
}

bool Calculator::ShowValue(double value) {
    if (std::isfinite(value)) {
        const std::u16string text = FormatNotation(value, CurrentNotation());
        if (FitsDisplay(text)) {
            ShowDisplay(text);
            return true;
        }
    }
    ShowError();
    return false;
}

void Calculator::ShowError() {
    display_.lblErr = ErrorMark;
    display_.lblErrVisible = true;
}

Notation Calculator::CurrentNotation() const {
    return Notation{state_.DisplaySystem, state_.PointPosition, state_.UnitScale};
}

} // namespace mirtaz
