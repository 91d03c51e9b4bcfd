/*
 * Resolves a path name by name from the root, calling lstat on each step and reading every
 * symbolic link itself rather than letting the kernel follow it, so that each link's owner is
 * checked before its target is walked. A deque holds the names still to visit. A link's target is
 * pushed at its front, and an absolute target restarts from "/". The result is Found with the
 * resolved path, Missing when only the last name is absent, or the default Refused in every other
 * case.
 */
#include "FollowOwnLinks.h"

#include <cerrno>
#include <deque>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one name.
constexpr int MaxLinks = 40;

// Accepts a link only when its owner, as lstat reports it for the link itself, is the effective
// user or uid 0.
bool Trusted(const struct stat& link) {
    return link.st_uid == geteuid() || link.st_uid == 0;
}

// Drops any root and inserts the names ahead of those still waiting, so target "a/b" before
// pending "c" walks a, b, c.
void PushFront(std::deque<fs::path>& names, const fs::path& path) {
    std::deque<fs::path> parts;
    for (const fs::path& part : path.relative_path()) {
        parts.push_back(part);
    }
    names.insert(names.begin(), parts.begin(), parts.end());
}

// readlink adds no terminator and cuts silently, so a result that fills the buffer may be cut; the
// buffer then doubles and the read repeats. When st_size is 0 the first try uses 256 bytes. An
// error gives an empty string, which the caller refuses.
std::string LinkText(const fs::path& link, std::size_t size) {
    std::string text(size > 0 ? size + 1 : 256, '\0');
    for (;;) {
        const ssize_t got = readlink(link.c_str(), text.data(), text.size());
        if (got < 0) {
            return {};
        }
        if (static_cast<std::size_t>(got) < text.size()) {
            text.resize(static_cast<std::size_t>(got));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

} // namespace

ResolvedFile FollowOwnLinks(const fs::path& file) {
    std::error_code ec;
    const fs::path absolute = file.is_absolute() ? file : fs::current_path(ec) / file;
    if (ec || file.empty()) {
        return {};
    }
    std::deque<fs::path> names;
    PushFront(names, absolute);
    fs::path resolved = "/";
    int links = 0;
    while (!names.empty()) {
        const fs::path name = names.front();
        names.pop_front();
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            // Links before ".." are already expanded, so this is the real parent; at "/" it stays
            // "/".
            resolved = resolved.parent_path(); // a real folder by now, so its parent is too
            continue;
        }
        const fs::path next = resolved / name;
        struct stat st {};
        if (lstat(next.c_str(), &st) != 0) {
            // Only the last name may be absent; an absent folder on the way, or any other error,
            // refuses.
            if (errno == ENOENT && names.empty()) {
                return {ResolvedFile::Kind::Missing, next};
            }
            return {};
        }
        if (S_ISLNK(st.st_mode)) {
            const std::string target = LinkText(next, static_cast<std::size_t>(st.st_size));
            // Each followed link counts, so a loop of links is refused after 40 of them.
            if (!Trusted(st) || ++links > MaxLinks || target.empty()) {
                return {};
            }
            // A relative target continues from the link's folder, since `resolved` does not yet
            // include the link's own name.
            if (target.front() == '/') {
                resolved = "/";
            }
            PushFront(names, target);
            continue;
        }
        // A name that is not a folder but has names after it, as in "file.txt/x", is refused.
        if (!names.empty() && !S_ISDIR(st.st_mode)) {
            return {};
        }
        resolved = next;
    }
    return {ResolvedFile::Kind::Found, resolved};
}

} // namespace mirtaz
