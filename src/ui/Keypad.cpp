#include "ui/Keypad.h"

#include "engine/KeyTable.h"
#include "ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mirtaz::ui {

namespace {

QPixmap KeyImage(std::int16_t index, bool pressed) {
    const QString path = QStringLiteral(":/keys/%1_%2.gif")
                             .arg(pressed ? QStringLiteral("on") : QStringLiteral("off"))
                             .arg(index, 2, 10, QLatin1Char('0'));
    return QPixmap(path);
}

} // namespace

KeyPicture::KeyPicture(std::int16_t index, QWidget* parent)
    : QWidget(parent), index_(index), released_(KeyImage(index, false)),
      pressedPicture_(KeyImage(index, true)) {
    const KeyInfo& key = KeyTable[static_cast<std::size_t>(index)];
    setObjectName(QStringLiteral("imgKey%1").arg(index));
    resize(TwipsToPixels(key.WidthTwips), TwipsToPixels(key.HeightTwips));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromStdU16String(std::u16string(key.Face)));
}

void KeyPicture::ShowPressed(bool pressed) {
    if (pressed_ != pressed) {
        pressed_ = pressed;
        update();
    }
}

void KeyPicture::SetReleasedToolTip(const QString& text) {
    setToolTip(text);
    setAccessibleDescription(text);
}

bool KeyPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && pressed_) {
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void KeyPicture::paintEvent(QPaintEvent*) {
    // Unsmoothed, so that whole-number scale factors keep the pixels sharp.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), pressed_ ? pressedPicture_ : released_);
}

void KeyPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!pressed_) {
        emit Pressed(index_);
    }
}

// A double-click's second press arrives only as the double-click, so it counts as a press.
void KeyPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void KeyPicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit Released(index_);
}

} // namespace mirtaz::ui
