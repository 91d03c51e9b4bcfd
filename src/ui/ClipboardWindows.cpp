// Windows: the clipboard as Unicode text. Only one program at a time may have the clipboard
// open, and programs hold it for a moment while they read or write it, so opening it is tried a
// few times before the command gives up and the user is told.
#include "ui/WindowsServices.h"

#include <cstring>
#include <string>

#include <windows.h>

namespace mirtaz::ui {

namespace {

constexpr int OpenTries = 10;
constexpr DWORD BetweenTries = 30; // milliseconds: a third of a second in all

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) {
        for (int attempt = 0; attempt < OpenTries; ++attempt) {
            if (attempt > 0) {
                Sleep(BetweenTries);
            }
            if (OpenClipboard(owner) != 0) {
                open_ = true;
                return;
            }
        }
    }
    ~OpenClipboardScope() {
        if (open_) {
            CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool Open() const { return open_; }

private:
    bool open_ = false;
};

// The text with its NUL in movable global memory, as the clipboard takes it; null when there is
// no memory.
HGLOBAL GlobalText(std::u16string_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return nullptr;
    }
    auto* data = static_cast<char16_t*>(GlobalLock(memory));
    if (data == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(data, text.data(), text.size() * sizeof(char16_t));
    data[text.size()] = u'\0';
    GlobalUnlock(memory);
    return memory;
}

} // namespace

bool WindowsClipboard::PutText(std::u16string_view text) {
    const OpenClipboardScope clipboard(static_cast<HWND>(owner_));
    if (!clipboard.Open() || EmptyClipboard() == 0) {
        return false;
    }
    const HGLOBAL memory = GlobalText(text);
    if (memory == nullptr) {
        return false;
    }
    // Once taken, the memory is the system's.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

ClipboardText WindowsClipboard::GetText() {
    const OpenClipboardScope clipboard(static_cast<HWND>(owner_));
    if (!clipboard.Open()) {
        return {ClipboardText::Result::NotDelivered, {}};
    }
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) == 0) {
        return {ClipboardText::Result::Nothing, {}};
    }
    // An owner that renders on request may fail to.
    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) {
        return {ClipboardText::Result::NotDelivered, {}};
    }
    const auto* data = static_cast<const char16_t*>(GlobalLock(memory));
    if (data == nullptr) {
        return {ClipboardText::Result::NotDelivered, {}};
    }
    // Never read past the memory, whether or not the owner ended the text.
    const std::size_t capacity = GlobalSize(memory) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < capacity && data[length] != u'\0') {
        ++length;
    }
    ClipboardText read{ClipboardText::Result::Text, std::u16string(data, length)};
    GlobalUnlock(memory);
    return read;
}

} // namespace mirtaz::ui
