// Mirtaz.exe: a calculator for degrees, minutes and seconds.
#include "FirstCopy.h"
#include "MainWindow.h"
#include "ui/PlatformFolders.h"
#include "ui/SingleInstance.h"
#include "ui/SystemLauncher.h"
#include "ui/WindowsServices.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace mirtaz;
    ui::SystemInstanceLock instance_lock;
    ui::WindowsClipboard clipboard;
    ui::WindowsMessages messages;
    ui::SystemLauncher launcher;
    ui::PlatformFolders folders;
    win32::MainWindow window(instance, show, {clipboard, messages, launcher, folders});
    if (window.Handle() == nullptr) {
        return 1;
    }
    // The commands' clipboard and messages belong to the main window.
    clipboard.SetOwner(window.Handle());
    messages.SetOwner(window.Handle());
    if (!window.Session().StartUp(instance_lock)) {
        win32::BringFirstCopyToFront(window.Handle());
        return 0;
    }
    // The window's close shuts the session down and ends the loop.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!window.PreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
