// The toolkit's floor for the start-up measurement: the least a Qt Widgets program of the
// calculator's shape costs. A fixed window of the calculator's size with a menu bar of three
// menus, one text label and 26 picture labels whose pictures are drawn, not decoded. The caption,
// the menu titles and the label are the calculator's Japanese texts, so that the floor, too, finds
// and loads a face with Japanese glyphs for its first frame and has its caption converted for the
// window manager's older title property: that is the toolkit's work, not ours.
// Usage: bench_floor_window [WIDTH HEIGHT] (pixels, the whole window with its menu bar).
#include "VersionInfo.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc == 3 ? std::atoi(argv[1]) : 264;
    const int height = argc == 3 ? std::atoi(argv[2]) : 171;

    QMainWindow window;
    window.setWindowTitle(QString::fromUtf16(mirtaz::version::Description));
    for (const QString& title : {QStringLiteral("編集(&E)"), QStringLiteral("動作モード(&M)"),
                                 QStringLiteral("ヘルプ(&H)")}) {
        window.menuBar()->addMenu(title)->addAction(QStringLiteral("項目"));
    }
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* display = new QLabel(QStringLiteral("0'00'00 秒"), client);
    display->setGeometry(32, 2, 196, 24);
    display->setAlignment(Qt::AlignRight);
    QPixmap picture(32, 24);
    picture.fill(Qt::gray);
    for (int i = 0; i < 26; ++i) {
        auto* key = new QLabel(client);
        key->setPixmap(picture);
        key->setGeometry(8 + 36 * (i % 7), 40 + 28 * (i / 7), 32, 24);
    }
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
