// Reading a pasted time or angle written in the usual ways into the current value.
#include "engine/Calculator.h"
#include "engine/KeyTable.h"
#include "notation/EntryReader.h"
#include "text/CoreText.h"
#include "text/NarrowText.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtaz {

namespace {

struct Replacement {
    char16_t Find;
    char16_t Replace;
};

// Degree, hour and minute signs become the place separator; second signs become a point, so a
// number ending in one reads as that number. Every row is one character for one character and
// no replacement makes a character that another row finds, so applying them all to each
// character at once gives what applying them in turn to the whole text gives.
constexpr Replacement PasteReplacements[] = {
    {u',', u'\''}, {u':', u'\''},  {u';', u'\''},  {u'°', u'\''},  {u'′', u'\''},
    {u'″', u'.'},  {u'度', u'\''}, {u'時', u'\''}, {u'分', u'\''}, {u'秒', u'.'},
};

char16_t Replaced(char16_t c) {
    if (c < 0x80 && c != u',' && c != u':' && c != u';') {
        return c; // the common case, digits and points, without a look at the table
    }
    for (const Replacement& r : PasteReplacements) {
        if (c == r.Find) {
            return r.Replace;
        }
    }
    return c;
}

// Narrows the pasted text and applies the replacements, in one pass and in place: each
// character becomes at most one. Base 10 drops the separators here, as its reader would, so that
// the reader need not copy the text.
void CleanPastedText(std::u16string& text, bool keepSeparators) {
    char16_t* out = text.data();
    for (const char16_t original : text) {
        const std::optional<char16_t> narrow = NarrowChar(original);
        if (!narrow) {
            continue;
        }
        const char16_t c = Replaced(*narrow);
        if (c != u'\'' || keepSeparators) {
            *out++ = c;
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

} // namespace

void Calculator::Paste(std::u16string pasted) {
    const Notation notation = CurrentNotation();
    CleanPastedText(pasted, UsesPlaces(notation));
    const double value = ParseNotation(pasted, notation);
    if (!ShowValue(value)) {
        return;
    }
    state_.CurrentValue = value;
    // After an operator or equals the next operator would replace the pending one and lose the
    // pasted operand; with no last key it completes the operation instead.
    if (IsOperatorKey(state_.LastKey)) {
        state_.LastKey = -1;
    }
}

} // namespace mirtaz
