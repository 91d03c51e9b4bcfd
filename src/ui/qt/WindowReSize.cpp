#include "WindowReSize.h"

#include "ui/Twips.h"

#include <QLayout>
#include <QMainWindow>

namespace mirtaz::qt {

namespace {

// A hidden window lays out its children only when shown; place them now to measure.
const QWidget& LaidOutClient(QMainWindow& window) {
    window.layout()->invalidate();
    window.layout()->activate();
    return *window.centralWidget();
}

} // namespace

void SetClientHeight(QMainWindow& window, int heightTwips) {
    const int frame = window.height() - LaidOutClient(window).height();
    window.setFixedHeight(frame + ui::TwipsToPixels(heightTwips));
    LaidOutClient(window);
}

void SetClientWidth(QMainWindow& window, int widthTwips) {
    const int frame = window.width() - LaidOutClient(window).width();
    window.setFixedWidth(frame + ui::TwipsToPixels(widthTwips));
    LaidOutClient(window);
}

} // namespace mirtaz::qt
