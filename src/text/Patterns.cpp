#include "text/Patterns.h"

#include "text/CoreText.h"
#include "text/MailText.h"
#include "text/Wildcard.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <vector>

namespace mirtaz {

namespace {

using Pos = std::size_t;
constexpr Pos None = std::numeric_limits<Pos>::max();

bool EndsWithAnyRun(std::u16string_view pattern) {
    return pattern.back() == u'*';
}

// The first 0-based position at or after `from` where a match begins, given the positions at
// which some beginning of the rest matches.
Pos FirstStart(const std::vector<bool>& starts, Pos from) {
    for (Pos i = from; i < starts.size(); ++i) {
        if (starts[i]) {
            return i;
        }
    }
    return None;
}

// The match length at 0-based position `at`, a position where a match begins.
Pos MatchLength(const Wildcard& matcher, std::u16string_view text, std::u16string_view pattern,
                Pos at) {
    if (EndsWithAnyRun(pattern)) {
        return text.size() - at;
    }
    return matcher.ShortestMatch(text.substr(at));
}

std::int32_t ToPosition(Pos index) {
    return static_cast<std::int32_t>(index + 1);
}

// Characters that would close the angle brackets around the address, or open a list, a group,
// a quoted string or a comment inside them; the plausibility test lets them through.
constexpr std::u16string_view AddressBreakers = u"<>,;:\"()\\";

// The address of one mailbox, which cannot turn the header into several mailboxes or lines.
bool IsHeaderAddress(std::u16string_view address) {
    return IsMailAddress(address) && address.find_first_of(AddressBreakers) == address.npos;
}

} // namespace

std::int32_t LikeFind(std::int32_t start, std::u16string_view text, std::u16string_view pattern) {
    if (pattern.empty() || text.empty() || start > static_cast<std::int64_t>(text.size())) {
        return 0;
    }
    if (start < 1) {
        throw std::invalid_argument("LikeFind: start below 1");
    }
    const Wildcard matcher(pattern);
    const Pos from = static_cast<Pos>(start - 1);
    const Pos found = FirstStart(matcher.PrefixMatchStarts(text.substr(from)), 0);
    return found == None ? 0 : ToPosition(from + found);
}

std::int32_t LikeLength(std::u16string_view text, std::u16string_view pattern) {
    const std::int32_t start = LikeFind(1, text, pattern);
    if (start == 0) {
        return 0;
    }
    const Wildcard matcher(pattern);
    return static_cast<std::int32_t>(
        MatchLength(matcher, text, pattern, static_cast<Pos>(start - 1)));
}

std::u16string LikeReplace(std::u16string_view text, std::u16string_view pattern,
                           std::u16string_view repl) {
    if (text.empty() || pattern.empty()) {
        return {};
    }
    if (repl == pattern) {
        return std::u16string(text);
    }
    // Everything after an inserted replacement is still the original text, so each search and
    // each measure runs on the original: one backward pass marks where matches begin.
    const Wildcard matcher(pattern);
    const std::vector<bool> starts = matcher.PrefixMatchStarts(text);
    std::u16string result;
    result.reserve(text.size());
    Pos done = 0;
    for (Pos at = FirstStart(starts, 0); at != None;) {
        const Pos length = MatchLength(matcher, text, pattern, at);
        result.append(text.substr(done, at - done));
        result.append(repl);
        done = at + length;
        // A match always holds a character; stepping on guards against looping regardless.
        at = FirstStart(starts, length == 0 ? at + 1 : done);
    }
    result.append(text.substr(done));
    return result;
}

bool IsMailAddress(std::u16string_view text) {
    if (text.empty() || text.front() == u'@' || CountOf(text, u"@") != 1 || text.back() == u'.' ||
        !IsPrintableAscii(text)) {
        return false;
    }
    static const Wildcard address(u"*@*.*");
    return address.Matches(text);
}

std::u16string MailboxText(std::u16string_view name, std::u16string_view address) {
    if (name.empty()) {
        return std::u16string(address);
    }
    std::u16string text(name);
    text.append(u" <");
    text.append(address);
    text.push_back(u'>');
    return text;
}

std::u16string MailboxHeader(std::u16string_view name, std::u16string_view address) {
    if (name.empty() || !IsHeaderAddress(address)) {
        return {};
    }
    if (!IsPrintableAscii(name)) {
        return MailboxText(EncodeMimeWord(name), address);
    }
    // A quoted string: a quote or backslash in the name cannot end the quotes.
    std::u16string quoted(u"\"");
    for (const char16_t c : name) {
        if (c == u'"' || c == u'\\') {
            quoted.push_back(u'\\');
        }
        quoted.push_back(c);
    }
    quoted.push_back(u'"');
    return MailboxText(quoted, address);
}

} // namespace mirtaz
