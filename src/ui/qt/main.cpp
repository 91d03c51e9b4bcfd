// Mirtaz: a calculator for degrees, minutes and seconds.
#include "AppIcon.h"
#include "MainWindow.h"
#include "MaximiseRequests.h"
#include "QtServices.h"
#include "SecondStarts.h"
#include "StopSignals.h"
#include "VersionInfo.h"
#include "ui/PlatformFolders.h"
#include "ui/SingleInstance.h"
#include "ui/SystemLauncher.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace mirtaz::qt;
    const LaunchActivation launch = LaunchedWith();
    QApplication app(argc, argv);
    // A Wayland window's application id: the desktop finds its name and icon by it.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(mirtaz::version::AppId));
    WithdrawOwnMaximiseRequests(app);

    mirtaz::ui::SystemInstanceLock instance;
    QtClipboardService clipboard;
    QtMessageService messages;
    mirtaz::ui::SystemLauncher launcher;
    mirtaz::ui::PlatformFolders folders;
    // Every window's icon, there when the window manager first sees the window.
    QApplication::setWindowIcon(ApplicationIcon());
    MainWindow window({clipboard, messages, launcher, folders});
    CloseOnStopSignals(window);
    if (!window.Session().StartUp(instance)) {
        return TellRunningCopy(instance, launch);
    }
    AnswerSecondStarts(window, instance);
    // The window's close shuts the session down; closing the last window ends the program.
    return app.exec();
}
