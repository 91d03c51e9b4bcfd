#include "Keypad.h"

#include "KeyPictures.h"
#include "QtText.h"
#include "ui/KeyFaces.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mirtaz::qt {

KeyPicture::KeyPicture(std::int16_t index, QWidget* parent) : QWidget(parent), index_(index) {
    const ui::KeyFace& key = ui::FaceOf(index);
    setObjectName(QStringLiteral("imgKey%1").arg(index));
    resize(ui::TwipsToPixels(key.WidthTwips), ui::TwipsToPixels(key.HeightTwips));
    setFocusPolicy(Qt::NoFocus);
}

void KeyPicture::ShowPressed(bool pressed) {
    if (pressed_ != pressed) {
        pressed_ = pressed;
        update();
    }
}

void KeyPicture::SetReleasedToolTip(const QString& text) {
    setToolTip(text);
}

void KeyPicture::Click() {
    emit Pressed(index_);
    emit Released(index_);
}

bool KeyPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && pressed_) {
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void KeyPicture::paintEvent(QPaintEvent*) {
    // The set drawn for this screen, at its size in device pixels: drawn pixel for pixel, every
    // line keeps its width at any scale.
    const qreal ratio = devicePixelRatioF();
    if (ratio != pictureRatio_) {
        pictureRatio_ = ratio;
        released_ = KeyPicturePixmap(index_, false, ratio);
        pressedPicture_ = QPixmap();
    }
    // The pressed picture is first needed at the first press, not for the first frame.
    if (pressed_ && pressedPicture_.isNull()) {
        pressedPicture_ = KeyPicturePixmap(index_, true, ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), pressed_ ? pressedPicture_ : released_);
}

void KeyPicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit Pressed(index_);
}

// A double-click's second press arrives only as the double-click, so it counts as a press.
void KeyPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void KeyPicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit Released(index_);
}

} // namespace mirtaz::qt
