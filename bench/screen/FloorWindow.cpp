// The toolkit's floor for the start-up measurement: the least a Qt Widgets program of the
// calculator's shape costs. A fixed window of the calculator's size with a menu bar of three
// menus, one text label and 26 picture labels whose pictures are drawn, not decoded.
// Usage: bench_floor_window [WIDTH HEIGHT] (pixels, the whole window with its menu bar).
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
    window.setWindowTitle(QStringLiteral("floor"));
    for (const char* title : {"Edit", "Mode", "Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("item"));
    }
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* display = new QLabel(QStringLiteral("0"), client);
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
