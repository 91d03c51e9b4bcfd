// Loaded into the probed program by the window probe: reads what Windows gives only to the
// window's own process (Wine refuses another process's menus and icons), and writes it to the
// file that the request names.
#include "ProbeRequest.h"

#include <string>

namespace {

using mirtaz::probe::Request;

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

DWORD Write(const Request& request, const std::wstring& lines) {
    const std::string bytes = Utf8(lines);
    const HANDLE file = CreateFileW(request.Output, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
    CloseHandle(file);
    return ok ? 0 : 1;
}

std::wstring State(const MENUITEMINFOW& item) {
    std::wstring state;
    const auto add = [&](const wchar_t* word) {
        state += state.empty() ? L"" : L",";
        state += word;
    };
    if ((item.fType & MFT_SEPARATOR) != 0) {
        add(L"separator");
    }
    if ((item.fState & MFS_CHECKED) != 0) {
        add(L"checked");
    }
    if ((item.fState & MFS_DISABLED) != 0) {
        add(L"disabled");
    }
    if ((item.fType & MFT_RADIOCHECK) != 0) {
        add(L"radio");
    }
    return state.empty() ? L"-" : state;
}

// One line per item, depth first: position path, id, state, text (the last field: the text may
// hold a tab before its shortcut).
void ListMenu(HMENU menu, const std::wstring& path, std::wstring& lines) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = static_cast<UINT>(std::size(text));
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item) == 0) {
            continue;
        }
        const std::wstring position = path + (path.empty() ? L"" : L".") + std::to_wstring(i + 1);
        // An item that opens a submenu has no command: its id is the submenu's handle.
        const UINT id = item.hSubMenu != nullptr ? 0 : item.wID;
        lines +=
            position + L"\t" + std::to_wstring(id) + L"\t" + State(item) + L"\t" + text + L"\n";
        if (item.hSubMenu != nullptr) {
            ListMenu(item.hSubMenu, position, lines);
        }
    }
}

std::wstring IconLine(const wchar_t* name, HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || GetIconInfo(icon, &info) == 0) {
        return std::wstring(name) + L"\tnone\n";
    }
    BITMAP picture{};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof picture, &picture);
    const LONG height = info.hbmColor != nullptr ? picture.bmHeight : picture.bmHeight / 2;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return std::wstring(name) + L"\t" + std::to_wstring(picture.bmWidth) + L"\t" +
           std::to_wstring(height) + L"\n";
}

HICON WindowIcon(HWND window, WPARAM which, int classIndex) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETICON, which, 0, SMTO_ABORTIFHUNG, 2000, &answer);
    auto icon = reinterpret_cast<HICON>(answer);
    return icon != nullptr ? icon : reinterpret_cast<HICON>(GetClassLongPtrW(window, classIndex));
}

} // namespace

extern "C" {

__declspec(dllexport) DWORD WINAPI ReadMenu(void* parameter) {
    const auto& request = *static_cast<const Request*>(parameter);
    const HMENU bar = GetMenu(request.Window);
    if (bar == nullptr) {
        return Write(request, L"");
    }
    std::wstring lines;
    ListMenu(bar, L"", lines);
    return Write(request, lines);
}

// The window's large and small icons, each with the size of its picture.
__declspec(dllexport) DWORD WINAPI ReadIcons(void* parameter) {
    const auto& request = *static_cast<const Request*>(parameter);
    return Write(request,
                 IconLine(L"big", WindowIcon(request.Window, ICON_BIG, GCLP_HICON)) +
                     IconLine(L"small", WindowIcon(request.Window, ICON_SMALL, GCLP_HICONSM)));
}

} // extern "C"
