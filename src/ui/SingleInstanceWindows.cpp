#include "ui/SingleInstance.h"

#include <string>
#include <vector>

#include <windows.h>

#include <sddl.h>

namespace mirtaz::ui {

namespace {

// The user's security identifier as text, so that other users of the session never share or
// block the name; empty when it cannot be had.
std::wstring UserSid() {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return {};
    }
    std::wstring sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    wchar_t* text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0 &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text) !=
            0) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

} // namespace

struct SystemInstanceLock::Held {
    HANDLE Mutex = nullptr;
    ~Held() {
        if (Mutex != nullptr) {
            CloseHandle(Mutex);
        }
    }
};

SystemInstanceLock::SystemInstanceLock() = default;
SystemInstanceLock::~SystemInstanceLock() = default;

bool SystemInstanceLock::Acquire() {
    if (held_) {
        return true;
    }
    // "Local\": the session's namespace. The system destroys the mutex with its last handle.
    const std::wstring name = L"Local\\Mirtaz-" + UserSid();
    auto held = std::make_unique<Held>();
    held->Mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (held->Mutex == nullptr) {
        return true; // no lock to be had, for a reason other than a running copy
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        return false;
    }
    held_ = std::move(held);
    return true;
}

// The mutex carries nothing: a second start on Windows is the Win32 shell's to answer.
struct SystemInstanceLock::Runner {};

std::optional<std::string> SystemInstanceLock::Tell(std::string_view, std::chrono::milliseconds) {
    return std::nullopt;
}

int SystemInstanceLock::CallHandle() const {
    return -1;
}

} // namespace mirtaz::ui
