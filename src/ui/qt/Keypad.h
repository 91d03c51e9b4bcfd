// The keypad's picture keys: each shows its released or its pressed picture, as the session
// tells the window, and reports mouse presses and releases with its key index to it.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>

namespace mirtaz::qt {

class KeyPicture final : public QWidget {
    Q_OBJECT
public:
    // The pictures of key `index` and the key's size, from the key table.
    KeyPicture(std::int16_t index, QWidget* parent);

    std::int16_t Index() const { return index_; }
    bool IsPressed() const { return pressed_; }
    // Shows the pressed or the released picture.
    void ShowPressed(bool pressed);
    // The released picture's tooltip; the pressed picture has none.
    void SetReleasedToolTip(const QString& text);
    // A press and release that come from no mouse (an assistive technology's press action):
    // the same signals, so the same path into the session.
    void Click();

signals:
    // A button went down (or a double-click's second press came) on the picture.
    void Pressed(std::int16_t index);
    // A button went up, ending a press that began on this key, wherever the pointer is now.
    void Released(std::int16_t index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int16_t index_;
    bool pressed_ = false;
    qreal pictureRatio_ = 0; // the device pixel ratio the pictures were made for
    QPixmap released_;
    QPixmap pressedPicture_;
};

} // namespace mirtaz::qt
