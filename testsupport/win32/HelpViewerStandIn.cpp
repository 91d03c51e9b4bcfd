// Stands in for the help viewer "hh" in the tests: Windows looks for a program in the starting
// program's own folder before PATH, so this one, placed beside the program as hh.exe, is started
// in the viewer's place. It appends its command line, as it was given, to hh-command-line.txt
// beside itself (UTF-8, one line per start), then stays for MIRTAZ_HH_LINGER seconds (default 0)
// as a viewer would, so that a caller that waited for it would be seen waiting.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>
#include <string>

int wmain() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring record(path, length);
    record = record.substr(0, record.find_last_of(L"\\/") + 1) + L"hh-command-line.txt";
    const std::wstring line = std::wstring(GetCommandLineW()) + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size,
                        nullptr, nullptr);
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool recorded =
        file != INVALID_HANDLE_VALUE &&
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
    CloseHandle(file);
    wchar_t linger[16] = {};
    if (GetEnvironmentVariableW(L"MIRTAZ_HH_LINGER", linger, std::size(linger)) > 0) {
        Sleep(static_cast<DWORD>(_wtoi(linger)) * 1000);
    }
    return recorded ? 0 : 1;
}
