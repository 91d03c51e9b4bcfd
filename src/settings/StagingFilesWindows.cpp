// The C runtime's rand_s, which draws from the system's random source as BCryptGenRandom does,
// without loading bcrypt.dll: every start of the program would pay for that library.
#define _CRT_RAND_S
#include <stdlib.h>

#include "settings/FileAccessWindows.h"

#include <string>
#include <string_view>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

// Only these 36 characters form the random part, and IsStagingName rejects any other.
constexpr std::wstring_view Letters = L"abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 16;
constexpr std::wstring_view StagingEnd = L".new";

// "<name>.<random>.new" for the file name `name`.
bool IsStagingName(std::wstring_view candidate, std::wstring_view name) {
    // Only the exact length of "<name>." plus 16 characters plus ".new" passes, for example 28
    // characters for a name of 7.
    if (candidate.size() != name.size() + 1 + RandomLength + StagingEnd.size() ||
        !candidate.starts_with(name) || candidate[name.size()] != L'.' ||
        !candidate.ends_with(StagingEnd)) {
        return false;
    }
    const std::wstring_view random = candidate.substr(name.size() + 1, RandomLength);
    return random.find_first_not_of(Letters) == std::wstring_view::npos;
}

bool RandomSuffix(std::wstring& suffix) {
    suffix = L".";
    for (std::size_t i = 0; i < RandomLength; ++i) {
        unsigned int random = 0;
        if (rand_s(&random) != 0) {
            return false;
        }
        // random % 36 picks each character. If rand_s fails, the suffix stops, and
        // CreateStagingFile gives up with an invalid handle.
        suffix.push_back(Letters[random % Letters.size()]);
    }
    suffix += StagingEnd;
    return true;
}

} // namespace

FileHandle CreateStagingFile(const fs::path& file, SECURITY_ATTRIBUTES* security, DWORD attributes,
                             fs::path& staging) {
    std::wstring suffix;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!RandomSuffix(suffix)) {
            return FileHandle();
        }
        staging = file;
        staging += suffix;
        // Shared with no one: a running copy's file cannot be removed as a stale one.
        FileHandle created(CreateFileW(staging.c_str(), GENERIC_WRITE | DELETE, 0, security,
                                       CREATE_NEW, attributes, nullptr));
        // The error is read at once and set again before returning, so the caller sees
        // CreateFileW's error.
        const DWORD error = GetLastError();
        // Only a name that is already taken leads to another attempt with a new suffix. A valid
        // handle or any other failure ends the loop.
        if (created.Valid() || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) {
            SetLastError(error);
            return created;
        }
    }
    // After 100 taken names, the result is reported as the name existing.
    SetLastError(ERROR_FILE_EXISTS);
    return FileHandle();
}

void RemoveStaleStagingFiles(const fs::path& file) {
    const std::wstring name = file.filename().wstring();
    // The wildcard can match names of other shapes, so each entry found is checked again by
    // IsStagingName.
    const fs::path pattern = file.parent_path() / (name + L".*" + std::wstring(StagingEnd));
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!IsStagingName(found.cFileName, name) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
                0) {
            continue;
        }
        // Not shared: the open fails while a running copy writes the file.
        const FileHandle stale(CreateFileW((file.parent_path() / found.cFileName).c_str(),
                                           DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES, 0, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        // The entry is checked again after opening. FILE_FLAG_OPEN_REPARSE_POINT opens a link
        // itself, so a link placed there since the listing is caught here and skipped.
        if (!stale.Valid() || IsLink(stale.Get()) || OwnerOf(stale.Get()) != Owner::User) {
            continue;
        }
        // This marks the file for deletion, and it goes when `stale` closes at the end of this
        // iteration.
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(stale.Get(), FileDispositionInfo, &remove, sizeof remove);
    } while (FindNextFileW(search, &found) != 0);
    FindClose(search);
}

} // namespace mirtaz
