/*
 * Reads the version record of the running program's own file: its path from GetModuleFileNameW,
 * then the record's bytes, then the fixed numbers and two string fields from it. Any failure along
 * the way leaves the fields at their defaults rather than reporting an error.
 */
#include "VersionResource.h"

#include "WideText.h"

#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

namespace {

std::wstring OwnFile() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer means the path was cut off, so the buffer doubles (260,
        // 520, ...) and the call repeats.
        if (length < path.size()) {
            return std::wstring(path.data(), length);
        }
        path.resize(path.size() * 2);
    }
}

// A string field of the record's first language and code page.
std::u16string Field(const std::vector<BYTE>& record, const wchar_t* name) {
    struct Translation {
        WORD Language;
        WORD CodePage;
    };
    Translation* translations = nullptr;
    UINT size = 0;
    if (VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                       reinterpret_cast<void**>(&translations), &size) == 0 ||
        size < sizeof(Translation)) {
        return {};
    }
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translations->Language,
             translations->CodePage, name);
    wchar_t* value = nullptr;
    if (VerQueryValueW(record.data(), block, reinterpret_cast<void**>(&value), &size) == 0 ||
        value == nullptr) {
        return {};
    }
    // The size counts the closing NUL, where there is one.
    std::wstring text(value, size);
    // Cuts at the first NUL, if any, so neither the NUL nor anything after it is kept.
    text.resize(text.find(L'\0') == std::wstring::npos ? text.size() : text.find(L'\0'));
    return Utf16(text);
}

} // namespace

ui::VersionFields ProgramVersion() {
    ui::VersionFields fields;
    const std::wstring file = OwnFile();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return fields;
    }
    std::vector<BYTE> record(size);
    if (GetFileVersionInfoW(file.c_str(), 0, size, record.data()) == 0) {
        return fields;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) != 0 &&
        fixed != nullptr && length >= sizeof *fixed) {
        fields.Major = HIWORD(fixed->dwFileVersionMS);
        fields.Minor = LOWORD(fixed->dwFileVersionMS);
        // The high word of dwFileVersionLS is not read.
        fields.Revision = LOWORD(fixed->dwFileVersionLS);
    }
    fields.Copyright = Field(record, L"LegalCopyright");
    fields.Company = Field(record, L"CompanyName");
    return fields;
}

} // namespace mirtaz::win32
