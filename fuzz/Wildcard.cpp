// Wildcard search and replace with any pattern, text and start. On small inputs the results are
// checked against a plain reading of the operations: try every start, every length, and match
// by memoised recursion over the pattern.
#include "text/Wildcard.h"
#include "FuzzText.h"
#include "text/CoreText.h"
#include "text/Patterns.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using namespace mirtaz;

// Aborts rather than throws, so the fuzzer sees any broken rule as a crash even when the code
// under test catches exceptions.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Whole-text match of a valid pattern, without the automaton.
class Reference {
public:
    // The memo holds one cell per pair of pattern position (0..pattern size) and text position
    // (0..text size); -1 marks a pair not yet worked out, so each pair is computed at most once.
    Reference(std::u16string_view pattern, std::u16string_view text)
        : p_(pattern), t_(text), memo_((p_.size() + 1) * (t_.size() + 1), -1) {}
    bool Match() { return At(0, 0); }

private:
    // Answers whether the pattern from index i matches the text from index j to its end, computing
    // the pair through Compute only on first use.
    bool At(std::size_t i, std::size_t j) {
        signed char& known = memo_[i * (t_.size() + 1) + j];
        if (known < 0) {
            known = Compute(i, j) ? 1 : 0;
        }
        return known == 1;
    }
    // One step of the plain reading. An ended pattern matches only an ended text; "*" either
    // matches nothing or takes one more character; every other item needs one text character.
    bool Compute(std::size_t i, std::size_t j) {
        if (i == p_.size()) {
            return j == t_.size();
        }
        const char16_t pc = p_[i];
        if (pc == u'*') {
            return At(i + 1, j) || (j < t_.size() && At(i, j + 1));
        }
        if (j == t_.size()) {
            return false;
        }
        const char16_t c = t_[j];
        if (pc == u'?') {
            return At(i + 1, j + 1);
        }
        if (pc == u'#') {
            return c >= u'0' && c <= u'9' && At(i + 1, j + 1);
        }
        // Relies on the pattern being valid, so a "]" follows. A leading "!" negates the set;
        // "x-y" is a range taken either way round, so "[c-a]" holds a to c. A "-" right before "]"
        // is literal: in "[a-]" the only item after "a" is "-". With "[!a-c]" against "b", in is
        // true, negated is true, and the step fails.
        if (pc == u'[') {
            std::size_t k = i + 1;
            const bool negated = p_[k] == u'!';
            k += negated ? 1 : 0;
            const std::size_t close = p_.find(u']', k);
            bool in = false;
            while (k < close) {
                char16_t low = p_[k], high = p_[k];
                if (k + 2 < close && p_[k + 1] == u'-') {
                    high = p_[k + 2];
                    k += 3;
                } else {
                    ++k;
                }
                in = in || (c >= std::min(low, high) && c <= std::max(low, high));
            }
            return in != negated && At(close + 1, j + 1);
        }
        return pc == c && At(i + 1, j + 1);
    }

    std::u16string p_;
    std::u16string t_;
    std::vector<signed char> memo_;
};

// Builds a fresh memo for each call, so repeated calls on different substrings share nothing.
bool Matches(std::u16string_view pattern, std::u16string_view text) {
    return Reference(pattern, text).Match();
}

// Positions are 1-based and start must be at least 1. The appended "*" turns the whole-text match
// into a prefix match: for text "abc" and pattern "b", "abc" fails at 1 and "bc" matches at 2.
// Only positions up to the text size are tried; no match gives 0.
std::int32_t ReferenceFind(std::int32_t start, std::u16string_view text,
                           std::u16string_view pattern) {
    const std::u16string extended = std::u16string(pattern) + u"*";
    for (std::int32_t i = start; i <= static_cast<std::int32_t>(text.size()); ++i) {
        if (Matches(extended, text.substr(static_cast<std::size_t>(i - 1)))) {
            return i;
        }
    }
    return 0;
}

// The length is the shortest match at s, except that a trailing "*" takes the rest of the text.
// For text "abcabc", pattern "a*c" and s 1, "a" and "ab" fail and "abc" gives 3. Needs a non-empty
// pattern.
std::int32_t ReferenceLength(std::u16string_view text, std::u16string_view pattern,
                             std::int32_t s) {
    const auto length = static_cast<std::int32_t>(text.size());
    if (pattern.back() == u'*') {
        return length - s + 1;
    }
    for (std::int32_t n = 1; s + n - 1 <= length; ++n) {
        if (Matches(pattern,
                    text.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(n)))) {
            return n;
        }
    }
    return 0;
}

// Empty text or pattern gives empty text; a replacement equal to the pattern gives the text back.
// Otherwise each match is replaced and the search resumes just after the inserted text: "aXbX"
// with "X" to "YY" gives "aYYbX" and resumes at 4, finds 5, gives "aYYbYY", and stops at 7.
std::u16string ReferenceReplace(std::u16string_view text, std::u16string_view pattern,
                                std::u16string_view repl) {
    if (text.empty() || pattern.empty()) {
        return {};
    }
    if (repl == pattern) {
        return std::u16string(text);
    }
    std::u16string w(text);
    std::int32_t i = 1;
    while (i <= static_cast<std::int32_t>(w.size()) && (i = ReferenceFind(i, w, pattern)) != 0) {
        const std::int32_t n = ReferenceLength(w, pattern, i);
        w = ReplaceRange(w, i, n, repl);
        i += static_cast<std::int32_t>(repl.size());
    }
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto fields = fuzz::TextFields(data + 1, size - 1);
    const std::u16string pattern = fuzz::Field(fields, 0);
    const std::u16string text = fuzz::Field(fields, 1);
    const std::u16string repl = fuzz::Field(fields, 2);
    // The first byte, read as signed, gives a start of -128 to 127, so starts below 1 are reached
    // too.
    std::int32_t start = static_cast<std::int8_t>(data[0]);

    // A pattern counts as valid exactly when building a Wildcard from it does not throw
    // invalid_argument.
    bool valid = true;
    try {
        const Wildcard probe(pattern);
    } catch (const std::invalid_argument&) {
        valid = false;
    }
    if (!valid) {
        // Each operation answers without the matcher or refuses the pattern.
        for (const std::int32_t from : {start, 1}) {
            try {
                Check(LikeFind(from, text, pattern) == 0);
            } catch (const std::invalid_argument&) {
                Check(!text.empty());
            }
        }
        // With a refused pattern, an empty text gives 0 and an empty result, and any other text
        // makes these calls throw.
        try {
            Check(LikeLength(text, pattern) == 0);
            Check(LikeReplace(text, pattern, repl).empty());
            Check(text.empty());
        } catch (const std::invalid_argument&) {
            Check(!text.empty());
        }
        return 0;
    }
    // A start below 1 is refused only when both text and pattern are non-empty, and otherwise
    // finds nothing; later checks then use start 1.
    if (start < 1) {
        try {
            Check(LikeFind(start, text, pattern) == 0);
            Check(text.empty() || pattern.empty());
        } catch (const std::invalid_argument&) {
            Check(!text.empty() && !pattern.empty());
        }
        start = 1;
    }
    const std::int32_t found = LikeFind(start, text, pattern);
    Check(found == 0 || (found >= start && found <= static_cast<std::int32_t>(text.size())));
    const std::int32_t length = LikeLength(text, pattern);
    const std::int32_t first = LikeFind(1, text, pattern);
    // The length is measured at the first match, so it cannot run past the text's end; with no
    // match the bound is the text size plus one.
    Check(length >= 0 && length <= static_cast<std::int32_t>(text.size()) - first + 1);
    const std::u16string replaced = LikeReplace(text, pattern, repl);

    // The bounds keep the reference affordable: each find may build one memo per start position,
    // each up to 17 by 41 cells.
    if (text.size() <= 40 && pattern.size() <= 16 && repl.size() <= 8) {
        // An empty pattern or text must find nothing, though the reference would report a match at
        // start for an empty pattern.
        Check(found == (pattern.empty() || text.empty() ? 0 : ReferenceFind(start, text, pattern)));
        Check(length == (first == 0 ? 0 : ReferenceLength(text, pattern, first)));
        Check(replaced == ReferenceReplace(text, pattern, repl));
    }
    return 0;
}
