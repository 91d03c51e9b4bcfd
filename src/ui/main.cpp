// Mirtaz: a calculator for degrees, minutes and seconds.
#include "VersionInfo.h"
#include "ui/AppIcon.h"
#include "ui/MainWindow.h"
#include "ui/MaximiseRequests.h"
#include "ui/PlatformFolders.h"
#include "ui/Services.h"
#include "ui/SingleInstance.h"
#include "ui/StartUp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace mirtaz::ui;
    QApplication app(argc, argv);
    // A Wayland window's application id: the desktop finds its name and icon by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(mirtaz::version::AppId));
    WithdrawOwnMaximiseRequests(app);

    SystemInstanceLock instance;
    QtClipboardService clipboard;
    QtMessageService messages;
    QtProgramLauncher launcher;
    PlatformFolders folders;
    MainWindow window({clipboard, messages, launcher, folders});
    if (!StartUp(window, instance)) {
        return 0;
    }
    // Every window's icon; the first frame does not need it, so it is decoded after.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
    // The window's close runs ShutDown; closing the last window ends the program.
    return app.exec();
}
