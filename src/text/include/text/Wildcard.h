// Our wildcard matcher: "*" any run of characters, "?" any one character, "#" one digit 0..9,
// "[list]" one character of the list, "[!list]" one character not in it. A list holds single
// characters and ranges "a-z" (every code between the two ends, in either order); inside it
// "*", "?", "#" and "[" stand for themselves, and a "-" first or last is itself. Every other
// character matches itself. Matching compares exact codes and covers the whole text.
//
// A pattern is compiled once into a small automaton and run over the text keeping the set of
// pattern positions reached, so matching never backtracks: its time is the text's length times
// the pattern's.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace mirtaz {

class Wildcard {
public:
    // Throws std::invalid_argument for an unclosed or an empty list ("[a", "[]", "[!]").
    explicit Wildcard(std::u16string_view pattern);

    // True when the whole of `text` matches.
    bool Matches(std::u16string_view text) const;

    // For each position i of `text` (0-based), whether some beginning of text[i..], possibly an
    // empty one, matches. One pass from the end. The result has text.size() entries.
    std::vector<bool> PrefixMatchStarts(std::u16string_view text) const;

    // The length of the shortest non-empty beginning of `text` that matches, or 0 for none.
    std::size_t ShortestMatch(std::u16string_view text) const;

private:
    struct Range {
        char16_t Low, High;
    };
    enum class Kind { Literal, AnyOne, Digit, List, AnyRun };
    struct Element {
        Kind What;
        char16_t Char = 0;
        bool Negated = false;
        std::vector<Range> Ranges = {};
    };

    bool Accepts(const Element& element, char16_t c) const;
    // Adds to `states` every state reachable from those in it by skipping "*" elements, walking
    // forward (or backward, for the reversed automaton).
    void CloseForward(std::vector<char>& states) const;
    void CloseBackward(std::vector<char>& states) const;

    std::vector<Element> elements_;
};

} // namespace mirtaz
