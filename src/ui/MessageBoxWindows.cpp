// Windows: the system's message box, owned by the window whose command failed, which it keeps
// disabled until the message is closed.
#include "ui/WindowsServices.h"

#include <string>

#include <windows.h>

namespace mirtaz::ui {

void WindowsMessages::Information(std::u16string_view text) {
    const std::wstring message(text.begin(), text.end());
    const std::wstring caption(MessageCaption.begin(), MessageCaption.end());
    MessageBoxW(static_cast<HWND>(owner_), message.c_str(), caption.c_str(),
                MB_OK | MB_ICONINFORMATION);
}

} // namespace mirtaz::ui
