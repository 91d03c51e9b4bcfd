/*
 * Copies a file's access list and its user attributes from one open descriptor to another. Names
 * lists the source's attribute names, Value reads each one, and CopyAccessAttributes writes those
 * that Carried accepts onto the destination. When the source has no access list, one already on
 * the destination is removed, so the destination keeps no list the source lacks. A file system
 * without attributes counts as having none.
 */
#include "AccessAttributes.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <sys/xattr.h>

namespace mirtaz {

namespace {

// The kernel keeps a file's access list as this attribute; copying its bytes copies the list.
constexpr std::string_view AccessList = "system.posix_acl_access";
constexpr std::string_view UserPrefix = "user.";

// Only the access list and attributes in the user namespace pass; names in other namespaces are
// skipped.
bool Carried(std::string_view name) {
    return name == AccessList || name.starts_with(UserPrefix);
}

// The names of `fd`'s attributes, each followed by a NUL; false on an error other than a file
// system without attributes.
bool Names(int fd, std::vector<char>& names) {
    // The list may grow between the size query and the read; the read then fails with ERANGE and
    // both steps run again.
    for (;;) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        if (size < 0) {
            names.clear();
            // No attribute support gives an empty list and success.
            return errno == ENOTSUP;
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

// The same size-then-read loop as Names; any other error, such as an attribute removed meanwhile,
// fails.
bool Value(int fd, const char* name, std::vector<char>& value) {
    for (;;) {
        const ssize_t size = fgetxattr(fd, name, nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

} // namespace

bool CopyAccessAttributes(int from, int to) {
    std::vector<char> names;
    if (!Names(from, names)) {
        return false;
    }
    bool hadAccessList = false;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.data() + at);
        // Names lie back to back, each ended by a NUL, so the next one starts one byte past this
        // one's end.
        at += name.size() + 1;
        if (!Carried(name)) {
            continue;
        }
        hadAccessList = hadAccessList || name == AccessList;
        if (!Value(from, name.c_str(), value) ||
            fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    if (!hadAccessList) {
        const std::string name(AccessList);
        // ENODATA means the destination had no list and ENOTSUP that its file system keeps none;
        // both leave the goal met.
        if (fremovexattr(to, name.c_str()) != 0 && errno != ENODATA && errno != ENOTSUP) {
            return false;
        }
    }
    return true;
}

} // namespace mirtaz
