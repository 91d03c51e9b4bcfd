#include "ui/Keypad.h"

#include "engine/KeyTable.h"
#include "ui/EmbeddedPictures.h"
#include "ui/Twips.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mirtaz::ui {

namespace {

QPixmap KeyImage(std::int16_t index, bool pressed) {
    const EmbeddedPicture& picture =
        EmbeddedKeyPictures()[static_cast<std::size_t>(index + (pressed ? KeyCount : 0))];
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.Pixels), picture.Width,
                                     picture.Height, QImage::Format_ARGB32_Premultiplied));
}

} // namespace

KeyPicture::KeyPicture(std::int16_t index, QWidget* parent)
    : QWidget(parent), index_(index), released_(KeyImage(index, false)) {
    const KeyInfo& key = KeyTable[static_cast<std::size_t>(index)];
    setObjectName(QStringLiteral("imgKey%1").arg(index));
    resize(TwipsToPixels(key.WidthTwips), TwipsToPixels(key.HeightTwips));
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
    if (!pressed_) {
        emit Pressed(index_);
    }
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
    // Unsmoothed, so that whole-number scale factors keep the pixels sharp.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The pressed picture is first needed at the first press, not for the first frame.
    if (pressed_ && pressedPicture_.isNull()) {
        pressedPicture_ = KeyImage(index_, true);
    }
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
