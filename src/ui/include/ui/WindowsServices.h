// The clipboard and the message box of Windows (ClipboardWindows.cpp, MessageBoxWindows.cpp), for
// the Win32 shell; the Qt shell brings its own on Linux. A window is passed as the opaque handle
// that the system gives it, so that this header needs no system header.
#pragma once

#include "ui/Services.h"

namespace mirtaz::ui {

class WindowsClipboard final : public ClipboardService {
public:
    // The clipboard is opened by `owner`, the window whose command uses it.
    explicit WindowsClipboard(void* owner = nullptr) : owner_(owner) {}
    void SetOwner(void* owner) { owner_ = owner; }

    // As Unicode text, the clipboard's only format afterwards. While another program holds the
    // clipboard open it is tried again for a short while; false when it stayed held or the text
    // was not taken.
    bool PutText(std::u16string_view text) override;
    // The Unicode text up to its first NUL (the system converts the other text formats to it).
    // A clipboard that stays held, or whose owner offers text and then delivers none, has not
    // delivered.
    ClipboardText GetText() override;

private:
    void* owner_;
};

class WindowsMessages final : public MessageService {
public:
    explicit WindowsMessages(void* owner = nullptr) : owner_(owner) {}
    void SetOwner(void* owner) { owner_ = owner; }

    void Information(std::u16string_view text) override;

private:
    void* owner_;
};

} // namespace mirtaz::ui
