#include "text/CoreText.h"

#include "TextPositions.h"

#include <cstddef>

namespace mirtaz {

namespace {

using textpos::NotFound;
using textpos::Pos;

} // namespace

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view find,
                          std::u16string_view repl) {
    if (text.empty() || find.empty()) {
        return {};
    }
    if (repl == find) {
        return std::u16string(text);
    }
    // Copy the stretches between matches once; rebuilding the rest of the text at every match
    // would make a text with many separators quadratic.
    std::u16string result;
    result.reserve(text.size());
    Pos from = 0;
    for (Pos p = text.find(find); p != NotFound; p = text.find(find, from)) {
        result.append(text.substr(from, p - from));
        result.append(repl);
        from = p + find.size();
    }
    result.append(text.substr(from));
    return result;
}

std::u16string ReplaceRange(std::u16string_view text, std::int32_t start, std::int32_t length,
                            std::u16string_view repl) {
    if (start < 0 || length < 0) {
        return std::u16string(text);
    }
    const auto kept = static_cast<std::size_t>(start == 0 ? 0 : start - 1);
    const auto cut = static_cast<std::size_t>(length);
    if (kept > text.size() || cut > text.size() - kept) {
        return std::u16string(text);
    }
    std::u16string result(text.substr(0, kept));
    result.append(repl);
    // A length of 0 drops the rest of the text: callers use it to cut and append.
    if (cut != 0) {
        result.append(text.substr(kept + cut));
    }
    return result;
}

std::int32_t CountOf(std::u16string_view text, std::u16string_view find) {
    if (text.empty() || find.empty()) {
        return 0;
    }
    std::int32_t count = 0;
    for (Pos p = text.find(find); p != NotFound; p = text.find(find, p + find.size())) {
        ++count;
    }
    return count;
}

std::u16string FieldOf(std::u16string_view text, std::u16string_view sep, std::int32_t n) {
    if (text.empty() || sep.empty() || n < 1) {
        return {};
    }
    // Each separator is searched from one character after the previous one began, so a
    // separator may overlap the one before it; the field between two such separators is empty.
    Pos begin = 0;
    Pos sepAt = text.find(sep);
    for (std::int32_t field = 1; field < n; ++field) {
        if (sepAt == NotFound) {
            return {};
        }
        begin = sepAt + sep.size();
        sepAt = text.find(sep, sepAt + 1);
    }
    const Pos end = sepAt == NotFound ? text.size() : sepAt;
    if (end <= begin) {
        return {};
    }
    return std::u16string(text.substr(begin, end - begin));
}

std::u16string RightFrom(std::u16string_view text, std::int32_t n) {
    const auto skip = static_cast<std::size_t>(n < 0 ? 0 : n);
    if (skip >= text.size()) {
        return {};
    }
    return std::u16string(text.substr(skip));
}

std::u16string DropRight(std::u16string_view text, std::int32_t n) {
    const auto drop = static_cast<std::size_t>(n < 0 ? 0 : n);
    if (drop >= text.size()) {
        return {};
    }
    return std::u16string(text.substr(0, text.size() - drop));
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view file) {
    std::u16string result;
    result.reserve(folder.size() + 1 + file.size());
    result.append(folder);
    if (!folder.empty() && folder.back() != u'\\') {
        result.push_back(u'\\');
    }
    result.append(file);
    return result;
}

} // namespace mirtaz
