#include "notation/EntryReader.h"

#include "notation/NumberReader.h"
#include "text/CoreText.h"

#include <cstddef>

namespace mirtaz {

namespace {

constexpr char16_t Separator = u'\'';

// The text after its leading blanks and a leading "-", and whether there was one.
std::u16string_view TakeLeadingMinus(std::u16string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n')) {
        ++i;
    }
    negative = i < text.size() && text[i] == u'-';
    return negative ? text.substr(i + 1) : text;
}

// Separators appended so that the last place given stands in the unit's rank: in degree mode
// a lone number is degrees, in minute mode "1'30" is degrees and minutes.
int Padding(std::int16_t pointPosition, int separators) {
    if (separators >= 2) {
        return 0;
    }
    switch (pointPosition) {
    case 2:
        return 2 - separators;
    case 1:
        return 1;
    default:
        return 0;
    }
}

} // namespace

double ParseNotation(std::u16string_view text, const Notation& notation) {
    if (!UsesPlaces(notation)) {
        // Copied only when there is a separator to drop: a long pasted text arrives without.
        return text.find(Separator) == std::u16string_view::npos
                   ? NumberValue(text)
                   : NumberValue(ReplaceAll(text, u"'", u""));
    }
    bool negative = false;
    const std::u16string_view rest = TakeLeadingMinus(text, negative);
    const double base = notation.DisplaySystem;
    // Horner's rule over the places, in places of the lowest rank.
    double lowest = 0.0;
    int separators = 0;
    std::size_t from = 0;
    for (std::size_t p = rest.find(Separator); p != std::u16string_view::npos;
         p = rest.find(Separator, from)) {
        lowest = (lowest + NumberValue(rest.substr(from, p - from))) * base;
        from = p + 1;
        ++separators;
    }
    lowest += NumberValue(rest.substr(from));
    for (int pad = Padding(notation.PointPosition, separators); pad > 0; --pad) {
        lowest *= base;
    }
    const double value = lowest / notation.UnitScale;
    return negative ? -value : value;
}

} // namespace mirtaz
