// Mirtaz: a calculator for degrees, minutes and seconds.
#include "VersionInfo.h"
#include "ui/AppIcon.h"
#include "ui/MainWindow.h"
#include "ui/PlatformFolders.h"
#include "ui/Services.h"
#include "ui/SingleInstance.h"
#include "ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace mirtaz::ui;
    QApplication app(argc, argv);
    // A Wayland window's application id: the desktop finds its name and icon by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(mirtaz::version::AppId));

    SystemInstanceLock instance;
    QtClipboardService clipboard;
    QtMessageService messages;
    QtProgramLauncher launcher;
    PlatformFolders folders;
    // Every window's icon, there when the window manager first sees the window.
    QApplication::setWindowIcon(ApplicationIcon());
    MainWindow window({clipboard, messages, launcher, folders});
    if (!StartUp(window, instance)) {
        return 0;
    }
    // The window's close runs ShutDown; closing the last window ends the program.
    return app.exec();
}
