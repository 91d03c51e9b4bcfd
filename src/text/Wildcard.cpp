/*
 * Compiles a wildcard pattern into a list of elements and runs it as a nondeterministic automaton
 * whose states are positions in that list. Each run keeps one flag per state in two vectors,
 * swapped after every character. After each step the set is closed over "*" elements, which may
 * match nothing. Matches and ShortestMatch walk the text forward from state 0, while
 * PrefixMatchStarts walks it backward on the reversed automaton, so a single pass answers for
 * every starting position.
 */
#include "text/Wildcard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mirtaz {

// Each token of the pattern becomes one element, in order; "a**b" gives Literal, AnyRun, Literal.
Wildcard::Wildcard(std::u16string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'*') {
            // A run of "*" means the same as one.
            if (elements_.empty() || elements_.back().What != Kind::AnyRun) {
                elements_.push_back({Kind::AnyRun});
            }
        } else if (c == u'?') {
            elements_.push_back({Kind::AnyOne});
        } else if (c == u'#') {
            elements_.push_back({Kind::Digit});
        } else if (c == u'[') {
            Element list{Kind::List};
            std::size_t k = i + 1;
            if (k < pattern.size() && pattern[k] == u'!') {
                list.Negated = true;
                ++k;
            }
            // The first "]" after the optional "!" closes the list, so a "]" can never be a member
            // of it.
            const std::size_t close = pattern.find(u']', k);
            if (close == std::u16string_view::npos) {
                throw std::invalid_argument("wildcard pattern: unclosed list");
            }
            if (close == k) {
                throw std::invalid_argument("wildcard pattern: empty list");
            }
            while (k < close) {
                char16_t low = pattern[k];
                char16_t high = low;
                // A range needs a character on both sides of "-" before the close, so "[a-]" holds
                // "a" and "-", and "[z-a]" becomes the range a..z.
                if (k + 2 < close && pattern[k + 1] == u'-') {
                    high = pattern[k + 2];
                    if (high < low) {
                        std::swap(low, high);
                    }
                    k += 3;
                } else {
                    ++k;
                }
                list.Ranges.push_back({low, high});
            }
            elements_.push_back(std::move(list));
            // The loop's increment then moves on to the character after the closing bracket.
            i = close;
        } else {
            elements_.push_back({Kind::Literal, c});
        }
    }
}

bool Wildcard::Accepts(const Element& element, char16_t c) const {
    switch (element.What) {
    case Kind::Literal:
        return c == element.Char;
    case Kind::AnyOne:
    case Kind::AnyRun:
        return true;
    case Kind::Digit:
        return c >= u'0' && c <= u'9';
    case Kind::List: {
        // Ranges are inclusive at both ends; a negated list flips the result, accepting exactly
        // the characters outside every range.
        const bool inList = std::any_of(element.Ranges.begin(), element.Ranges.end(),
                                        [c](const Range& r) { return c >= r.Low && c <= r.High; });
        return inList != element.Negated;
    }
    }
    return false;
}

// State s means "the first s elements are matched"; state elements_.size() accepts.
void Wildcard::CloseForward(std::vector<char>& states) const {
    // One pass is enough: states are visited in rising order, so a state set here is still
    // examined later in the same loop.
    for (std::size_t s = 0; s < elements_.size(); ++s) {
        if (states[s] && elements_[s].What == Kind::AnyRun) {
            states[s + 1] = 1;
        }
    }
}

// Reversed automaton: state s means "the elements from s on are matched"; state 0 accepts.
void Wildcard::CloseBackward(std::vector<char>& states) const {
    for (std::size_t s = elements_.size(); s > 0; --s) {
        if (states[s] && elements_[s - 1].What == Kind::AnyRun) {
            states[s - 1] = 1;
        }
    }
}

bool Wildcard::Matches(std::u16string_view text) const {
    const std::size_t last = elements_.size();
    std::vector<char> states(last + 1, 0);
    std::vector<char> next(last + 1, 0);
    states[0] = 1;
    CloseForward(states);
    for (const char16_t c : text) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t s = 0; s < last; ++s) {
            if (states[s] && Accepts(elements_[s], c)) {
                // "*" stays where it is; every other element moves on.
                next[elements_[s].What == Kind::AnyRun ? s : s + 1] = 1;
                any = true;
            }
        }
        // No state advanced, so none can advance at later characters and the rest of the text
        // cannot match.
        if (!any) {
            return false;
        }
        CloseForward(next);
        states.swap(next);
    }
    // The accepting state must be live after the last character; an empty text therefore matches
    // only an empty pattern or one of "*" alone.
    return states[last] != 0;
}

std::vector<bool> Wildcard::PrefixMatchStarts(std::u16string_view text) const {
    const std::size_t last = elements_.size();
    std::vector<bool> starts(text.size(), false);
    // Read backwards, a match of the reversed pattern may end anywhere: the accepting end of the
    // pattern is entered afresh before every character.
    std::vector<char> states(last + 1, 0);
    std::vector<char> next(last + 1, 0);
    // An empty beginning matches too when the pattern can match nothing.
    const bool matchesEmpty = std::all_of(elements_.begin(), elements_.end(),
                                          [](const Element& e) { return e.What == Kind::AnyRun; });
    for (std::size_t i = text.size(); i-- > 0;) {
        states[last] = 1;
        CloseBackward(states);
        std::fill(next.begin(), next.end(), 0);
        const char16_t c = text[i];
        for (std::size_t s = 1; s <= last; ++s) {
            // State s of the reversed automaton reads element s-1: a "*" keeps the state, and any
            // other element steps back one toward state 0.
            if (states[s] && Accepts(elements_[s - 1], c)) {
                next[elements_[s - 1].What == Kind::AnyRun ? s : s - 1] = 1;
            }
        }
        CloseBackward(next);
        states.swap(next);
        // With pattern "a*" on "ba", i=1 reaches state 0 after reading "a", so starts[1] is true;
        // at i=0 "b" fails the literal, so starts[0] is false.
        starts[i] = matchesEmpty || states[0] != 0;
    }
    return starts;
}

std::size_t Wildcard::ShortestMatch(std::u16string_view text) const {
    const std::size_t last = elements_.size();
    std::vector<char> states(last + 1, 0);
    std::vector<char> next(last + 1, 0);
    states[0] = 1;
    CloseForward(states);
    for (std::size_t n = 0; n < text.size(); ++n) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t s = 0; s < last; ++s) {
            if (states[s] && Accepts(elements_[s], text[n])) {
                next[elements_[s].What == Kind::AnyRun ? s : s + 1] = 1;
                any = true;
            }
        }
        // No live state remains, so no longer beginning of the text can match either.
        if (!any) {
            return 0;
        }
        CloseForward(next);
        // Acceptance is tested only after a character is consumed, so a match is never empty and
        // the first hit is the shortest; "a*" on "abc" returns 1.
        if (next[last]) {
            return n + 1;
        }
        states.swap(next);
    }
    // This is also the result for an empty text.
    return 0;
}

} // namespace mirtaz
