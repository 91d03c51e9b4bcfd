/*
 * Turns the help document's HTML into examples for the help test, using regular expressions and
 * plain string search. ReadExamples finds each opening tag that carries data-example, reads its
 * attributes with AttributesOf and finds where the element closes with ElementEnd. ItemsOf then
 * lists the element's key caps, keyboard keys and display boxes in document order, and Read picks
 * the result box from them and turns the items before it into key script tokens through Press.
 * Each notation named in data-example gives its own copy of the example. Problems are recorded on
 * the example instead of thrown, so the test reports each one with its line.
 */
#include "HelpDocumentExamples.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

namespace mirtaz::helpdoc {
namespace {

constexpr auto npos = std::string_view::npos;

std::string Decoded(std::string text) {
    // &amp; last, so that an escaped entity stays as written.
    static constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        // The search resumes after the inserted text, so what a replacement produces is not
        // matched again: "&amp;lt;" becomes "&lt;" and stays that way.
        for (std::size_t at = text.find(from); at != npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

using Attributes = std::map<std::string, std::string, std::less<>>;

Attributes AttributesOf(const std::string& openTag) {
    // A blank, then a lowercase hyphenated name, then an optional double-quoted value. A bare
    // attribute such as data-paste gets an empty value, and a repeated name keeps its last value.
    static const std::regex attribute(R"re(\s([a-z-]+)(?:="([^"]*)")?)re");
    Attributes found;
    for (std::sregex_iterator it(openTag.begin(), openTag.end(), attribute), end; it != end; ++it) {
        found[(*it)[1].str()] = Decoded((*it)[2].str());
    }
    return found;
}

// Where the element whose opening tag ends at openEnd closes, counting nested elements of the
// same name; npos when it does not.
std::size_t ElementEnd(std::string_view html, std::size_t openEnd, std::string_view name) {
    const std::string open = "<" + std::string(name), close = "</" + std::string(name) + ">";
    int depth = 1;
    std::size_t at = openEnd;
    // An opening match counts only when the name ends there, so "<b" does not count "<br>". For
    // "<b><b>x</b></b>" read from 3, the depth goes to 2, then 1, then 0, and 15 is returned, the
    // offset just past the outer close.
    while (depth > 0) {
        const std::size_t nextOpen = html.find(open, at), nextClose = html.find(close, at);
        if (nextClose == npos) {
            return npos;
        }
        if (nextOpen < nextClose) {
            const char after = html[nextOpen + open.size()];
            depth += after == ' ' || after == '>';
            at = nextOpen + open.size();
        } else {
            --depth;
            at = nextClose + close.size();
        }
    }
    return at;
}

// The order matters: ItemsOf takes an item's text from capture group int(kind) + 1, which matches
// the order of the regex alternatives.
enum class Kind { KeyCap, KeyboardKey, DisplayBox };
struct Item {
    Kind Is;
    std::string Text;
};

std::vector<Item> ItemsOf(const std::string& element) {
    // A key cap is a span whose class begins with "k"; a display box is a span whose class is
    // exactly "d". Only text with no nested tag is matched.
    static const std::regex item(R"(<span class="k[^"]*"[^>]*>([^<]*)</span>)"
                                 R"(|<kbd[^>]*>([^<]*)</kbd>)"
                                 R"(|<span class="d"[^>]*>([^<]*)</span>)");
    std::vector<Item> items;
    for (std::sregex_iterator it(element.begin(), element.end(), item), end; it != end; ++it) {
        const auto& m = *it;
        const Kind kind = m[1].matched   ? Kind::KeyCap
                          : m[2].matched ? Kind::KeyboardKey
                                         : Kind::DisplayBox;
        items.push_back({kind, Decoded(m[static_cast<int>(kind) + 1].str())});
    }
    return items;
}

// The key script token of a key cap's label, as the keypad shows it.
std::string KeyCapToken(const std::string& label) {
    // Keypad glyphs become key script tokens; any other label, such as a digit or "M+", passes
    // through as written.
    static const std::map<std::string, std::string, std::less<>> tokens = {
        {":", "'"}, {"•", "."}, {"−", "-"}, {"×", "*"}, {"÷", "/"}, {"M−", "M-"}, {"→", "BS"}};
    const auto found = tokens.find(label);
    return found == tokens.end() ? label : found->second;
}

// Keyboard keys are bound only for the notation commands; any other key gives no token, and Press
// reports that as a problem.
std::optional<std::string> KeyboardKeyToken(const std::string& key) {
    static const std::map<std::string, std::string, std::less<>> tokens = {
        {"F2", "deg"}, {"F3", "min"}, {"F4", "sec"}, {"F6", "b10"},
        {"F7", "b12"}, {"F8", "b60"}, {"↑", "up"},   {"↓", "down"}};
    const auto found = tokens.find(key);
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
}

struct Reading {
    std::vector<std::string> Keys;
    std::string Display, Problem;
};

void Press(Reading& reading, const Item& item, bool paste) {
    switch (item.Is) {
    case Kind::KeyCap:
        reading.Keys.push_back(KeyCapToken(item.Text));
        return;
    case Kind::KeyboardKey:
        if (const auto token = KeyboardKeyToken(item.Text)) {
            reading.Keys.push_back(*token);
        } else {
            reading.Problem = "no key script token for the keyboard key " + item.Text;
        }
        return;
    case Kind::DisplayBox:
        if (paste) {
            // Tokens are later joined with blanks, so a blank inside a pasted text would split it
            // into several tokens.
            if (item.Text.find(' ') != std::string::npos) {
                reading.Problem = "a pasted text with a blank: " + item.Text;
            }
            reading.Keys.push_back("paste:" + item.Text);
            return;
        }
        // Typing "1'30" pushes "1", "'", "3", "0". At any other character the problem is set and
        // typing stops, but the characters already pushed stay.
        for (const char c : item.Text) {
            if ((c < '0' || c > '9') && c != '\'' && c != '.') {
                reading.Problem = "cannot type " + item.Text;
                return;
            }
            reading.Keys.emplace_back(1, c);
        }
        return;
    }
}

Reading Read(const std::vector<Item>& items, const Attributes& marks) {
    Reading reading;
    // When data-display gives the result, this stays past the end and every item is pressed.
    std::size_t result = items.size();
    if (const auto display = marks.find("data-display"); display != marks.end()) {
        reading.Display = display->second;
    } else {
        // The first box after the last key (an indicator may follow it); with no key, the last box.
        std::size_t lastKey = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Is != Kind::DisplayBox) {
                lastKey = i;
            } else if (lastKey == items.size() || result == items.size() || result < lastKey) {
                result = i;
            }
        }
        // This fails when there is no box at all, or when every box comes before the last key.
        if (result == items.size() || (lastKey != items.size() && result < lastKey)) {
            reading.Problem = "no display box for the result";
            return reading;
        }
        reading.Display = items[result].Text;
    }
    // A non-empty value is pushed whole, as one string that may hold several tokens. The result
    // tells only whether the attribute is present, so data-keys="" still stops the items from
    // being pressed.
    const auto said = [&](std::string_view name) {
        const auto found = marks.find(name);
        if (found != marks.end() && !found->second.empty()) {
            reading.Keys.push_back(found->second);
        }
        return found != marks.end();
    };
    said("data-before");
    if (!said("data-keys")) {
        for (std::size_t i = 0; i < result; ++i) {
            Press(reading, items[i], marks.contains("data-paste"));
        }
    }
    said("data-after");
    if (reading.Keys.empty() && reading.Problem.empty()) {
        reading.Problem = "no keys";
    }
    return reading;
}

bool SetNotation(Example& example, const std::string& notation) {
    // Surrounding blanks are allowed, so the pieces of "60 deg; 12 min" both match; Position uses
    // the engine's numbering of 2, 1 and 0.
    static const std::regex form(R"(\s*(60|12|10) (deg|min|sec)\s*)");
    std::smatch m;
    if (!std::regex_match(notation, m, form)) {
        return false;
    }
    example.Notation = m[1].str() + " " + m[2].str();
    example.System = static_cast<std::int16_t>(std::stoi(m[1].str()));
    example.Position = m[2] == "deg" ? 2 : m[2] == "min" ? 1 : 0;
    return true;
}

} // namespace

std::vector<Example> ReadExamples(std::string_view html) {
    static const std::string_view known[] = {"data-example", "data-keys",    "data-before",
                                             "data-after",   "data-display", "data-paste"};
    // The leading blank and the "=" make this match an attribute inside a tag.
    constexpr std::string_view marker = " data-example=";
    std::vector<Example> examples;
    for (std::size_t at = html.find(marker); at != npos; at = html.find(marker, at + 1)) {
        Example example;
        // begin is the '<' of the tag that holds the attribute, and openEnd is the first '>' after
        // that attribute.
        const std::size_t begin = html.rfind('<', at), openEnd = html.find('>', at);
        example.Line = 1 + static_cast<int>(std::count(html.begin(), html.begin() + at, '\n'));
        const std::string openTag(html.substr(begin, openEnd + 1 - begin));
        const std::string name = openTag.substr(1, openTag.find(' ') - 1);
        const Attributes marks = AttributesOf(openTag);
        for (const auto& [attribute, value] : marks) {
            if (attribute.starts_with("data-") &&
                std::find(std::begin(known), std::end(known), attribute) == std::end(known)) {
                example.Problem = "unknown attribute " + attribute;
            }
        }
        const std::size_t end = ElementEnd(html, openEnd + 1, name);
        if (end == npos) {
            example.Problem = "<" + name + "> is not closed";
        }
        // Items are read only when no problem has been found yet, so a missing close never reaches
        // substr.
        if (example.Problem.empty()) {
            const Reading reading =
                Read(ItemsOf(std::string(html.substr(begin, end - begin))), marks);
            for (const auto& key : reading.Keys) {
                example.Keys += (example.Keys.empty() ? "" : " ") + key;
            }
            example.Display = reading.Display;
            example.Problem = reading.Problem;
        }
        const std::string& notations = marks.at("data-example");
        // Splitting at each ';' through the end turns "60 deg;12 min" into two examples. A
        // trailing ';' or an empty value gives an empty piece that is reported, unless an earlier
        // problem is already set.
        for (std::size_t from = 0; from <= notations.size();) {
            const std::size_t to = std::min(notations.find(';', from), notations.size());
            Example one = example;
            if (!SetNotation(one, notations.substr(from, to - from)) && one.Problem.empty()) {
                one.Problem = "no notation in data-example=\"" + notations + "\"";
            }
            examples.push_back(std::move(one));
            from = to + 1;
        }
    }
    return examples;
}

} // namespace mirtaz::helpdoc
