#include "ui/PlatformFolders.h"

#include "settings/FileAccessWindows.h"

#include <string>
#include <vector>

#include <knownfolders.h>
#include <shlobj.h>

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

// The shell's and COM's libraries are loaded when a known folder is first asked for, not at
// every start: a portable copy whose settings lie beside it never needs them.
struct ShellFunctions {
    HRESULT(WINAPI* GetKnownFolderPath)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*) = nullptr;
    void(WINAPI* FreeTaskMemory)(LPVOID) = nullptr;

    ShellFunctions() {
        const HMODULE shell = LoadLibraryW(L"shell32.dll");
        const HMODULE com = LoadLibraryW(L"ole32.dll");
        if (shell != nullptr && com != nullptr) {
            GetKnownFolderPath = reinterpret_cast<decltype(GetKnownFolderPath)>(
                reinterpret_cast<void*>(GetProcAddress(shell, "SHGetKnownFolderPath")));
            FreeTaskMemory = reinterpret_cast<decltype(FreeTaskMemory)>(
                reinterpret_cast<void*>(GetProcAddress(com, "CoTaskMemFree")));
        }
    }
};

fs::path KnownFolder(REFKNOWNFOLDERID id) {
    static const ShellFunctions shell;
    if (shell.GetKnownFolderPath == nullptr || shell.FreeTaskMemory == nullptr) {
        return {};
    }
    wchar_t* path = nullptr;
    fs::path folder;
    if (shell.GetKnownFolderPath(id, 0, nullptr, &path) == S_OK) {
        folder = path;
    }
    shell.FreeTaskMemory(path);
    return folder;
}

} // namespace

fs::path HomeFolder() {
    return KnownFolder(FOLDERID_Profile);
}

fs::path PlatformFolders::ProgramFolder() const {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return fs::path(std::wstring(buffer.data(), length)).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The program folder when the user owns it (a folder the user unpacked the program into, or one
// on a memory stick, which records no owners), and when no one else left a settings file or link
// there: Program Files and shares belong to others, and an administrator's run there must not
// leave a file that every user then reads and no one may replace.
fs::path PlatformFolders::PortableFolder() const {
    const fs::path folder = ProgramFolder();
    if (folder.empty()) {
        return {};
    }
    const FileHandle opened = OpenName(folder);
    if (!opened.Valid() || OwnerOf(opened.Get()) != Owner::User) {
        return {};
    }
    const FileHandle file = OpenName(folder / SettingsFileName);
    return file.Valid() && OwnerOf(file.Get()) == Owner::Other ? fs::path() : folder;
}

namespace {

// %APPDATA% as the environment gives it, when it names a folder of the user's own: the system
// sets it from the known folder at logon, and asking the shell for that folder costs the start
// its shell and COM libraries. A value the environment lost, made relative or pointed at someone
// else's folder is not taken; the shell is asked then.
fs::path RoamingAppData() {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(L"APPDATA", value.data(), MAX_PATH);
    if (length >= MAX_PATH) {
        value.resize(length);
        length = GetEnvironmentVariableW(L"APPDATA", value.data(), length);
    }
    value.resize(length < value.size() ? length : 0);
    const fs::path folder(value);
    if (folder.is_absolute()) {
        const FileHandle opened = OpenName(folder);
        if (opened.Valid() && OwnerOf(opened.Get()) == Owner::User) {
            return folder;
        }
    }
    return KnownFolder(FOLDERID_RoamingAppData);
}

} // namespace

fs::path PlatformFolders::UserConfigFolder() const {
    const fs::path appData = RoamingAppData();
    return appData.empty() ? fs::path() : appData / L"Mirtaz";
}

} // namespace mirtaz::ui
