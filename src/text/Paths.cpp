#include "text/Paths.h"

#include "text/CoreText.h"

#include "TextPositions.h"

#include <cstddef>
#include <vector>

namespace mirtaz {

namespace {

using textpos::NotFound;
using textpos::Pos;
constexpr char16_t Backslash = u'\\';

bool BeginsWithTwoBackslashes(std::u16string_view path) {
    return path.size() >= 2 && path[0] == Backslash && path[1] == Backslash;
}

bool HasDrive(std::u16string_view path) {
    return path.size() >= 2 && path[1] == u':';
}

// The length of the root at the start of `path`.
Pos RootLength(std::u16string_view path) {
    if (BeginsWithTwoBackslashes(path)) {
        const Pos server = path.find(Backslash, 2);
        if (server == NotFound) {
            return 0; // "\\server" alone names no share
        }
        const Pos share = path.find(Backslash, server + 1);
        // A share root with nothing after it is a complete root, not an error.
        return share == NotFound ? path.size() : share;
    }
    return HasDrive(path) ? 2 : 0;
}

// The path without its root, as the resolving operations see it: a bare share root stands for
// the share's root folder, so its rest is "\" and names are not glued onto the share name.
std::u16string_view RestAfterRoot(std::u16string_view path) {
    const Pos root = RootLength(path);
    if (root == path.size() && BeginsWithTwoBackslashes(path)) {
        return u"\\";
    }
    return path.substr(root);
}

std::u16string WithClosingBackslash(std::u16string_view text) {
    return JoinPath(text, u"");
}

// Removes "." segments and resolves ".." segments of `w`, which ends with "\", the way the
// repeated replacement of the first "\.\" by "\" and then of the first "\..\" with the segment
// before it would, in one pass. The first segment has no backslash in front and is never
// resolved itself. Returns false when the path climbs above its root.
bool ResolvePoints(std::u16string_view w, std::u16string& resolved) {
    std::vector<std::u16string_view> kept;
    bool firstPending = false; // the next segment becomes the first one
    Pos begin = 0;
    Pos end = w.find(Backslash);
    kept.push_back(w.substr(0, end));
    while (end != NotFound) {
        begin = end + 1;
        end = w.find(Backslash, begin);
        const std::u16string_view segment =
            w.substr(begin, end == NotFound ? NotFound : end - begin);
        if (segment == u".") {
            continue;
        }
        if (firstPending) {
            kept.assign(1, segment);
            firstPending = false;
        } else if (segment != u"..") {
            kept.push_back(segment);
        } else if (kept.size() >= 2) {
            kept.pop_back();
        } else if (kept.front().empty()) {
            return false;
        } else {
            // "first\..\" goes as a whole; what follows no longer has a backslash in front.
            kept.clear();
            firstPending = true;
        }
    }
    resolved.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) {
            resolved.push_back(Backslash);
        }
        resolved.append(kept[i]);
    }
    return true;
}

} // namespace

std::u16string FolderOf(std::u16string_view path) {
    const Pos last = path.rfind(Backslash);
    return last == NotFound ? std::u16string() : std::u16string(path.substr(0, last + 1));
}

std::u16string FileNameOf(std::u16string_view path) {
    const Pos last = path.rfind(Backslash);
    return last == NotFound ? std::u16string() : std::u16string(path.substr(last + 1));
}

std::u16string ExtensionOf(std::u16string_view path) {
    const Pos last = path.rfind(u'.');
    return last == NotFound ? std::u16string() : std::u16string(path.substr(last + 1));
}

std::u16string RootOf(std::u16string_view path) {
    return std::u16string(path.substr(0, RootLength(path)));
}

std::u16string StripRoot(std::u16string_view path) {
    return std::u16string(path.substr(RootLength(path)));
}

std::u16string AbsolutePath(std::u16string_view path, std::u16string_view base) {
    if (path.empty() || base.empty()) {
        return {};
    }
    if (RootLength(path) != 0) {
        return std::u16string(path);
    }
    const std::u16string_view baseRoot = base.substr(0, RootLength(base));
    std::u16string result(baseRoot);
    if (path.front() == Backslash) {
        result.append(path);
        return result;
    }
    const std::u16string w = WithClosingBackslash(JoinPath(RestAfterRoot(base), path));
    std::u16string resolved;
    if (!ResolvePoints(w, resolved)) {
        return {};
    }
    result.append(resolved);
    return result;
}

std::u16string RelativePath(std::u16string_view path, std::u16string_view base) {
    if (path.empty() || base.empty()) {
        return {};
    }
    const Pos pathRoot = RootLength(path);
    if (path.substr(0, pathRoot) != base.substr(0, RootLength(base))) {
        return std::u16string(path);
    }
    const std::u16string a = WithClosingBackslash(RestAfterRoot(path));
    const std::u16string b = WithClosingBackslash(RestAfterRoot(base));
    if (a.empty() || b.empty() || a.front() != Backslash || b.front() != Backslash) {
        return a;
    }
    std::u16string_view restA = std::u16string_view(a).substr(1);
    std::u16string_view restB = std::u16string_view(b).substr(1);
    // Whole folder names only: each compared piece includes its closing backslash.
    for (Pos k = restB.find(Backslash); k != NotFound; k = restB.find(Backslash)) {
        if (restA.substr(0, k + 1) != restB.substr(0, k + 1)) {
            break;
        }
        restA.remove_prefix(k + 1);
        restB.remove_prefix(k + 1);
    }
    std::u16string result;
    for (const char16_t c : restB) {
        if (c == Backslash) {
            result.append(u"..\\");
        }
    }
    result.append(restA);
    return result;
}

} // namespace mirtaz
