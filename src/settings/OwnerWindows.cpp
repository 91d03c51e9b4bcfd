/*
 * Windows helpers behind link following. They open a name without following a reparse point, tell
 * whether it is a symbolic link or a junction, and sort its owner into the current user, the
 * system, or another. OwnerOf compares the owner SID from the file's security descriptor first
 * with the process token's user SID, then with LocalSystem, the built-in Administrators group and
 * the installer service. On a volume known to keep no persistent access lists, every file counts
 * as the user's.
 */
#include "settings/FileAccessWindows.h"

#include <aclapi.h>
#include <sddl.h>

#include <string_view>

namespace mirtaz {

namespace {

// The service that installs Windows' own files, and owns them.
constexpr std::wstring_view TrustedInstaller =
    L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";

// The SIDs are compared in string form; a failed conversion counts as no match. LocalFree releases
// the string the conversion allocated.
bool IsTrustedInstaller(PSID sid) {
    LPWSTR text = nullptr;
    if (ConvertSidToStringSidW(sid, &text) == 0) {
        return false;
    }
    const bool same = TrustedInstaller == text;
    LocalFree(text);
    return same;
}

// A file owned by the built-in Administrators group counts as System as well.
bool IsSystem(PSID sid) {
    return IsWellKnownSid(sid, WinLocalSystemSid) != 0 ||
           IsWellKnownSid(sid, WinBuiltinAdministratorsSid) != 0 || IsTrustedInstaller(sid);
}

} // namespace

// A failed volume query counts as keeping access lists, so the owner is still checked.
bool KeepsAccessLists(HANDLE handle) {
    DWORD flags = 0;
    return GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr, &flags, nullptr,
                                         0) == 0 ||
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// The first GetTokenInformation call only reports the size needed. The SID is copied out because
// it points into `buffer`, which is freed on return. Any failure gives an empty vector, which
// OwnerOf treats as no match with the user.
std::vector<BYTE> UserSid() {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return {};
    }
    std::vector<BYTE> sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0) {
        const PSID user = reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid;
        const auto* bytes = static_cast<const BYTE*>(user);
        sid.assign(bytes, bytes + GetLengthSid(user));
    }
    CloseHandle(token);
    return sid;
}

Owner OwnerOf(HANDLE handle) {
    if (!KeepsAccessLists(handle)) {
        return Owner::User;
    }
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &security) != ERROR_SUCCESS) {
        // An owner that cannot be read counts as Other, which link following refuses.
        return Owner::Other;
    }
    std::vector<BYTE> user = UserSid();
    Owner result = Owner::Other;
    if (owner != nullptr && !user.empty() && EqualSid(owner, user.data()) != 0) {
        result = Owner::User;
    } else if (owner != nullptr && IsSystem(owner)) {
        result = Owner::System;
    }
    // `owner` points into `security`, so the descriptor is freed only after the comparisons.
    LocalFree(security);
    return result;
}

// FILE_FLAG_OPEN_REPARSE_POINT opens the link itself rather than its target, and backup semantics
// let folders open. The handle only reads attributes and security, and full sharing blocks no
// other opener.
FileHandle OpenName(const std::filesystem::path& path) {
    return FileHandle(
        CreateFileW(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Only symbolic links and mount points count as links; other reparse tags read as plain files.
bool IsLink(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) != 0) {
        return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
               (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
                tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    }
    // Without the tag, any reparse point counts as a link.
    BY_HANDLE_FILE_INFORMATION info{};
    // If neither query works, the name counts as a link, so the caller goes on to check its owner.
    return GetFileInformationByHandle(handle, &info) == 0 ||
           (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

} // namespace mirtaz
