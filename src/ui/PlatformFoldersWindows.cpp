#include "ui/PlatformFolders.h"

#include <string>
#include <vector>

#include <windows.h>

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

// Windows keeps a folder of the system's from users by its access lists, not by ownership.
fs::path PlatformFolders::PortableFolder() const {
    return ProgramFolder();
}

fs::path PlatformFolders::UserConfigFolder() const {
    const fs::path appData = KnownFolder(FOLDERID_RoamingAppData);
    return appData.empty() ? fs::path() : appData / L"Mirtaz";
}

} // namespace mirtaz::ui
