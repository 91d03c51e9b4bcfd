// Operations on Windows path texts. The only separator is "\" ("/" is an ordinary character),
// comparisons are exact (case matters), and nothing touches the file system. A root is a drive
// ("C:", any first character) or a share ("\\server\share"). None of these raises an error.
#pragma once

#include <string>
#include <string_view>

namespace mirtaz {

// The text up to and including the last "\"; empty when there is none.
std::u16string FolderOf(std::u16string_view path);

// The text after the last "\"; empty when there is none (not the whole text).
std::u16string FileNameOf(std::u16string_view path);

// The text after the last "." anywhere in the path (a point in a folder name counts when the
// file name has none); empty when there is none.
std::u16string ExtensionOf(std::u16string_view path);

// The drive root ("C:") or share root ("\\server\share") at the start of the path, or empty.
// A share root with nothing after it ("\\server\share") is the whole text; "\\server" has no
// root.
std::u16string RootOf(std::u16string_view path);

// The path without its root: RootOf(path) followed by StripRoot(path) is path again.
std::u16string StripRoot(std::u16string_view path);

// `path` resolved against the folder `base` (its last segment is never a file name), with a
// closing "\": "." and ".." segments are resolved, and a path that climbs above the root gives
// the empty text. A rooted path comes back unchanged; one that begins with "\" is put after the
// root of `base` as it is. A bare share root as `base` stands for the share's root folder.
std::u16string AbsolutePath(std::u16string_view path, std::u16string_view base);

// `path` expressed from the folder `base`, as "..\" climbs followed by the rest of the path
// with a closing "\"; empty when both name the same folder. A path with another root than
// `base` comes back unchanged; when the two are not both rooted with "\", the result is the
// path without its root, with a closing "\".
std::u16string RelativePath(std::u16string_view path, std::u16string_view base);

} // namespace mirtaz
