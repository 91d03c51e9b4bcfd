// Reading a pasted time or angle written in the usual ways into the current value.
#include "engine/Calculator.h"
#include "engine/KeyTable.h"
#include "notation/EntryReader.h"
#include "text/StrFunc.h"

#include <string_view>

namespace mirtaz {

namespace {

struct Replacement {
    std::u16string_view Find;
    std::u16string_view Replace;
};

// Applied in order, each to the whole text. Degree, hour and minute signs become the place
// separator; second signs become a point, so a number ending in one reads as that number.
constexpr Replacement PasteReplacements[] = {
    {u",", u"'"}, {u":", u"'"},  {u";", u"'"},  {u"°", u"'"},  {u"′", u"'"},
    {u"″", u"."}, {u"度", u"'"}, {u"時", u"'"}, {u"分", u"'"}, {u"秒", u"."},
};

} // namespace

void Calculator::Paste(std::u16string_view pasted) {
    std::u16string text = NarrowText(pasted);
    for (const auto& r : PasteReplacements) {
        text = ReplaceAll(text, r.Find, r.Replace);
    }
    const double value = ParseNotation(text, CurrentNotation());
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
