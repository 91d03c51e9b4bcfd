#include "ui/PlatformFolders.h"

#include "settings/FileAccessWindows.h"

#include <string>
#include <vector>

#include <knownfolders.h>
#include <shlobj.h>

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

fs::path KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    fs::path folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) {
        folder = path;
    }
    CoTaskMemFree(path);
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

fs::path PlatformFolders::UserConfigFolder() const {
    const fs::path appData = KnownFolder(FOLDERID_RoamingAppData);
    return appData.empty() ? fs::path() : appData / L"Mirtaz";
}

} // namespace mirtaz::ui
