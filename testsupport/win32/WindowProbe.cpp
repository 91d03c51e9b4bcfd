// Reads a top-level window of another program from outside, as a test under Wine needs it, and
// posts it a command. Prints UTF-8 lines.
//
// Usage: window_probe COMMAND CAPTION [ARGUMENT]
//   wait CAPTION [SECONDS]    until a visible top-level window of that caption exists (10 s)
//   closed CAPTION [SECONDS]  until no window of that caption exists (10 s)
//   size CAPTION              its client area: "WIDTH HEIGHT" in pixels
//   client CAPTION            its client area on the screen: "LEFT TOP WIDTH HEIGHT"
//   frame CAPTION             its outer frame on the screen: "LEFT TOP WIDTH HEIGHT"
//   texts CAPTION             its text, then one line per child window: id, class, text
//   places CAPTION            one line per child window: id, then its place in the client area
//                             in device pixels: "LEFT TOP WIDTH HEIGHT"
//   menu CAPTION              its menu bar, depth first: position ("2.1.3"), id (0 for an item
//                             that opens a submenu), state
//                             ("checked", "disabled", "separator", "radio", comma-separated, or
//                             "-"), text; tab-separated, the text last
//   icons CAPTION             "big" and "small" with each icon's width and height, or "none"
//   close CAPTION             posts WM_CLOSE
//   command CAPTION ID        posts WM_COMMAND with the id
//   accessible CAPTION        one line per child window as a screen reader sees it: id, role,
//                             state (hex), name, value, description, default action
//   action CAPTION ID         does the default action of the child window with that id
//   events CAPTION SECONDS    the alerts and value changes of the window's program meanwhile,
//                             after a line "listening": "alert NAME", "value NAME VALUE"
//   capture CAPTION FILE      its client area read from the screen, as a 24-bit bitmap file;
//                             the caption "-" captures the whole screen
//   foreground                the caption of the window in the foreground
//   tooltip                   the text of the tooltip on show, or nothing
//   hold-clipboard SECONDS    keeps the clipboard open, as a busy program does; prints "ready"
//                             once it has it
// The probe sees the screen in device pixels (it is aware of the dots per inch).
// Exit status 0 when done, 1 when the window was not found or the command failed, 2 on a wrong
// command line.
#include "ProbeCommands.h"
#include "ProbeRequest.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace mirtaz::probe {

void Print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

} // namespace mirtaz::probe

namespace {

using mirtaz::probe::Print;
using mirtaz::probe::Request;

HWND Find(const wchar_t* caption) {
    return FindWindowW(nullptr, caption);
}

bool WaitUntil(bool present, const wchar_t* caption, double seconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        const HWND window = Find(caption);
        if ((window != nullptr && IsWindowVisible(window) != 0) == present) {
            return true;
        }
        if (GetTickCount64() >= deadline) {
            return false;
        }
        Sleep(50);
    }
}

std::wstring Text(HWND window) {
    wchar_t text[1024] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

BOOL CALLBACK AddChild(HWND child, LPARAM lines) {
    wchar_t name[256] = {};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    *reinterpret_cast<std::wstring*>(lines) +=
        std::to_wstring(GetDlgCtrlID(child)) + L"\t" + name + L"\t" + Text(child) + L"\n";
    return TRUE;
}

BOOL CALLBACK AddPlace(HWND child, LPARAM lines) {
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&area), 2);
    *reinterpret_cast<std::wstring*>(lines) +=
        std::to_wstring(GetDlgCtrlID(child)) + L" " + std::to_wstring(area.left) + L" " +
        std::to_wstring(area.top) + L" " + std::to_wstring(area.right - area.left) + L" " +
        std::to_wstring(area.bottom - area.top) + L"\n";
    return TRUE;
}

std::wstring Folder(const std::wstring& file) {
    return file.substr(0, file.find_last_of(L"\\/") + 1);
}

std::wstring OwnPath() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            return std::wstring(path.data(), length);
        }
        path.resize(path.size() * 2);
    }
}

// The reader's base address inside `process`, once loaded there.
BYTE* RemoteModule(DWORD process, const std::wstring& path) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    BYTE* base = nullptr;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more != 0 && base == nullptr;
         more = Module32NextW(snapshot, &module)) {
        if (_wcsicmp(module.szExePath, path.c_str()) == 0) {
            base = module.modBaseAddr;
        }
    }
    CloseHandle(snapshot);
    return base;
}

bool RunRemote(HANDLE process, LPTHREAD_START_ROUTINE start, void* parameter) {
    const HANDLE thread = CreateRemoteThread(process, nullptr, 0, start, parameter, 0, nullptr);
    if (thread == nullptr) {
        return false;
    }
    const bool ended = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

// Runs one of the reader's exports inside the window's own process and prints what it wrote.
bool ReadInside(HWND window, const char* exportName) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process =
        OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                        PROCESS_VM_WRITE | PROCESS_VM_READ,
                    FALSE, processId);
    if (process == nullptr) {
        return false;
    }
    const std::wstring reader = Folder(OwnPath()) + L"window_probe_reader.dll";
    const HMODULE local = LoadLibraryW(reader.c_str());
    const auto procedure =
        local != nullptr
            ? reinterpret_cast<BYTE*>(reinterpret_cast<void*>(GetProcAddress(local, exportName)))
            : nullptr;
    wchar_t temp[MAX_PATH + 1] = {};
    wchar_t output[MAX_PATH + 1] = {};
    Request request{window, {}};
    bool done = false;
    // The reader's name for LoadLibraryW first, then the request.
    const std::size_t nameSize = (reader.size() + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, std::max(nameSize, sizeof request),
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const auto kernel = GetModuleHandleW(L"kernel32.dll");
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "LoadLibraryW")));
    const auto unload = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "FreeLibrary")));
    if (procedure != nullptr && remote != nullptr && GetTempPathW(MAX_PATH + 1, temp) != 0 &&
        GetTempFileNameW(temp, L"prb", 0, output) != 0 &&
        WriteProcessMemory(process, remote, reader.c_str(), nameSize, nullptr) != 0 &&
        RunRemote(process, load, remote)) {
        BYTE* base = RemoteModule(processId, reader);
        wcsncpy(request.Output, output, MAX_PATH - 1);
        if (base != nullptr &&
            WriteProcessMemory(process, remote, &request, sizeof request, nullptr) != 0) {
            const auto start = reinterpret_cast<LPTHREAD_START_ROUTINE>(
                reinterpret_cast<void*>(base + (procedure - reinterpret_cast<BYTE*>(local))));
            done = RunRemote(process, start, remote);
            RunRemote(process, unload, base);
        }
    }
    if (remote != nullptr) {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    if (done) {
        const HANDLE file =
            CreateFileW(output, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        std::string bytes(1 << 20, '\0');
        DWORD got = 0;
        done = file != INVALID_HANDLE_VALUE &&
               ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) != 0;
        CloseHandle(file);
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), got, &written, nullptr);
    }
    if (output[0] != L'\0') {
        DeleteFileW(output);
    }
    return done;
}

double Seconds(int argc, wchar_t** argv) {
    return argc > 3 ? _wtof(argv[3]) : 10.0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDPIAware();
    if (argc < 2) {
        return 2;
    }
    const std::wstring command = argv[1];
    if (command == L"foreground") {
        const HWND front = GetForegroundWindow();
        Print((front != nullptr ? Text(front) : L"") + L"\n");
        return front != nullptr ? 0 : 1;
    }
    if (command == L"tooltip") {
        for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
             tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
            if (IsWindowVisible(tip) != 0) {
                Print(Text(tip) + L"\n");
                return 0;
            }
        }
        return 0;
    }
    if (argc < 3) {
        return 2;
    }
    const wchar_t* caption = argv[2];
    if (command == L"hold-clipboard") {
        if (OpenClipboard(nullptr) == 0) {
            return 1;
        }
        Print(L"ready\n");
        Sleep(static_cast<DWORD>(_wtof(caption) * 1000));
        CloseClipboard();
        return 0;
    }
    if (command == L"capture" && argc > 3 && std::wstring(caption) == L"-") {
        return mirtaz::probe::Capture(nullptr, argv[3]) ? 0 : 1;
    }
    if (command == L"wait" || command == L"closed") {
        return WaitUntil(command == L"wait", caption, Seconds(argc, argv)) ? 0 : 1;
    }
    const HWND window = Find(caption);
    if (window == nullptr) {
        return 1;
    }
    if (command == L"size") {
        RECT client{};
        GetClientRect(window, &client);
        Print(std::to_wstring(client.right - client.left) + L" " +
              std::to_wstring(client.bottom - client.top) + L"\n");
        return 0;
    }
    if (command == L"client" || command == L"frame") {
        RECT area{};
        if (command == L"client") {
            GetClientRect(window, &area);
            MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
        } else {
            GetWindowRect(window, &area);
        }
        Print(std::to_wstring(area.left) + L" " + std::to_wstring(area.top) + L" " +
              std::to_wstring(area.right - area.left) + L" " +
              std::to_wstring(area.bottom - area.top) + L"\n");
        return 0;
    }
    if (command == L"texts") {
        std::wstring lines = Text(window) + L"\n";
        EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&lines));
        Print(lines);
        return 0;
    }
    if (command == L"places") {
        std::wstring lines;
        EnumChildWindows(window, AddPlace, reinterpret_cast<LPARAM>(&lines));
        Print(lines);
        return 0;
    }
    if (command == L"menu" || command == L"icons") {
        return ReadInside(window, command == L"menu" ? mirtaz::probe::ReadMenuExport
                                                     : mirtaz::probe::ReadIconsExport)
                   ? 0
                   : 1;
    }
    if (command == L"accessible") {
        return mirtaz::probe::PrintAccessible(window) ? 0 : 1;
    }
    if (command == L"action" && argc > 3) {
        return mirtaz::probe::DoDefaultAction(window, _wtoi(argv[3])) ? 0 : 1;
    }
    if (command == L"events" && argc > 3) {
        return mirtaz::probe::PrintEvents(window, _wtof(argv[3])) ? 0 : 1;
    }
    if (command == L"capture" && argc > 3) {
        return mirtaz::probe::Capture(window, argv[3]) ? 0 : 1;
    }
    if (command == L"close") {
        return PostMessageW(window, WM_CLOSE, 0, 0) != 0 ? 0 : 1;
    }
    if (command == L"command" && argc > 3) {
        return PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(_wtoi(argv[3]) & 0xFFFF), 0) !=
                       0
                   ? 0
                   : 1;
    }
    return 2;
}
