// For Windows tests that run under Wine: what Windows cannot arrange there is arranged with Unix
// commands on the Unix names of the test's files (a file of another user's, a folder no one may
// add a name to). Outside Wine, or where a command fails, the test that needs it is skipped.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mirtaz::testing {

// The unprivileged account that every Linux system has.
inline constexpr int UnixOtherUser = 65534;

// The Unix name of a file; empty outside Wine.
inline std::string UnixPath(const std::filesystem::path& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) {
        return {};
    }
    char* name = convert(path.c_str());
    std::string unix = name != nullptr ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// The Unix name in single quotes, for a shell command; empty outside Wine.
inline std::string Quoted(const std::filesystem::path& path) {
    const std::string unix = UnixPath(path);
    if (unix.empty() || unix.find('\'') != std::string::npos) {
        return {};
    }
    return "'" + unix + "'";
}

// Runs `command` (no double quotes in it) with the Unix shell; true when it ended with status 0.
// Wine starts a Unix program without a process to wait for, so the command leaves its status in
// a file of the test's, which is awaited.
inline bool RunUnix(const std::string& command) {
    wchar_t folder[MAX_PATH + 1];
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    const std::filesystem::path done = std::filesystem::path(std::wstring(folder, length)) /
                                       ("mirtaz-unix-" + std::to_string(GetCurrentProcessId()) +
                                        "-" + std::to_string(now.QuadPart));
    const std::string status = Quoted(done);
    const std::string part = Quoted(done.wstring() + L".part");
    if (length == 0 || status.empty() || part.empty() || command.find('"') != std::string::npos) {
        return false;
    }
    const std::string script =
        "(" + command + "); echo $? > " + part + " && mv " + part + " " + status;
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, script.data(), static_cast<int>(script.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, script.data(), static_cast<int>(script.size()), wide.data(),
                        size);
    std::wstring line = L"Z:\\bin\\sh -c \"" + wide + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                       &process) == 0) {
        return false;
    }
    for (const HANDLE h : {process.hThread, process.hProcess}) {
        if (h != nullptr) {
            CloseHandle(h);
        }
    }
    for (int waited = 0; waited < 6000 && !std::filesystem::exists(done); ++waited) {
        Sleep(10);
    }
    std::ifstream in(done);
    int code = -1;
    in >> code;
    in.close();
    std::error_code ec;
    std::filesystem::remove(done, ec);
    return code == 0;
}

// Gives a file or folder (not what a link leads to) to the other Unix user.
inline bool GiveToOtherUser(const std::filesystem::path& path) {
    const std::string name = Quoted(path);
    return !name.empty() && RunUnix("chown -h " + std::to_string(UnixOtherUser) + ' ' + name);
}

// While it lives, no name can be added to or removed from the folder, not even by root; the
// files in it can still be written.
class ClosedFolder {
public:
    explicit ClosedFolder(const std::filesystem::path& folder) : name_(Quoted(folder)) {
        closed_ = !name_.empty() && RunUnix("chattr +i " + name_);
    }
    ~ClosedFolder() {
        if (closed_) {
            RunUnix("chattr -i " + name_);
        }
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    bool Closed() const { return closed_; }

private:
    std::string name_;
    bool closed_ = false;
};

} // namespace mirtaz::testing
