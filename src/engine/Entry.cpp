// Number entry: the entry stays text on the display until an operation reads it.
#include "engine/Calculator.h"
#include "engine/KeyTable.h"
#include "text/CoreText.h"

namespace mirtaz {

namespace {
constexpr auto MaxEntryLength = static_cast<std::int32_t>(DisplayWidth);
constexpr std::int32_t MaxSeparators = 2;
} // namespace

void Calculator::EnterChar() {
    std::u16string d = IsEntryKey(state_.LastKey) ? display_.lblDisp : std::u16string();
    if (d == u"0") {
        d.clear();
    }
    const char16_t ch = KeypadMap[static_cast<std::size_t>(state_.CurrentKey - 1)];
    bool refused = static_cast<std::int32_t>(d.size()) >= MaxEntryLength;
    if (ch == u'.') {
        const std::u16string field = FieldOf(d, u"'", CountOf(d, u"'") + 1);
        refused = refused || CountOf(field, u".") == 1;
    } else if (ch == u'\'') {
        refused = refused || CountOf(d, u"'") == MaxSeparators;
    }
    if (!refused) {
        if (d.empty() && ch == u'.') {
            d.push_back(u'0'); // a fresh entry never starts with a bare point
        }
        d += ch;
    }
    ShowDisplay(d);
}

void Calculator::Backspace() {
    if (IsEntryKey(state_.LastKey)) {
        ShowDisplay(DropRight(display_.lblDisp, 1));
    } else {
        state_.CurrentKey = state_.LastKey;
    }
}

void Calculator::ClearEntry() {
    ShowDisplay(u"0");
}

} // namespace mirtaz
