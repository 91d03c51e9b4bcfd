// Draws the README's picture: the started window on the X server, with an entry, the memory
// mark and a pending addition. Usage: ui_screenshot OUTPUT.png (run it under Xvfb).
#include "FakeServices.h"
#include "Keypad.h"
#include "MainWindow.h"
#include "QtServices.h"
#include "TempFolders.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

int main(int argc, char* argv[]) {
    using namespace mirtaz;
    using namespace mirtaz::qt;
    QApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    QtClipboardService clipboard;
    QtMessageService messages;
    ui::testing::RecordingLauncher launcher;
    mirtaz::testing::TempFolders folders;
    ui::testing::FakeInstance alone;
    MainWindow window({clipboard, messages, launcher, folders});
    window.Session().StartUp(alone);
    window.move(0, 0);
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    for (std::int16_t key : {Key1, Key2, KeySeparator, Key3, Key4, KeySeparator, Key5, Key6,
                             KeyMemoryAdd, KeyAdd, Key1, KeySeparator, Key3, Key0}) {
        QTest::mouseClick(&window.Key(key), Qt::LeftButton);
    }
    QTest::qWait(300);
    const QPixmap picture = window.screen()->grabWindow(window.winId());
    return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
