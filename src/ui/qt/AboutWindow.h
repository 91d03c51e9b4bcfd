// fAbout, the About window, and the holder that keeps at most one of it open.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTextEdit;
class QPushButton;

namespace mirtaz::qt {

// The About window, built from the layer's texts and layout (ui/AboutContent.h): an ordinary
// window, modeless, without owner, fixed size, deleted when it closes. Enter and Esc close it
// wherever its focus is. Its elements carry their design names as object names (lblTitle,
// lblTitleKana, picIcon, txtComment, lblVer, cmdOK).
class AboutWindow final : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

    // Moves the window so that its frame is centred on the primary screen: the frame as far as
    // the platform has told it, and once more when the window manager has put it around the
    // shown window.
    void CentreOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool framed_ = false; // the frame was known when the window was last centred
    QPushButton* cmdOK_;
    QLabel* lblTitle_;
    QLabel* lblTitleKana_;
    QLabel* picIcon_;
    QTextEdit* txtComment_;
    QLabel* lblVer_;
};

// At most one About window; it exists only while it is open.
class AboutWindowHolder {
public:
    // Opens the window centred on the screen, or brings the open one to the front unchanged.
    void Show();
    // Closes (discards) the window if it is open; does nothing otherwise.
    void Close();
    bool IsOpen() const;
    AboutWindow* Window() const;

private:
    QPointer<AboutWindow> window_;
};

} // namespace mirtaz::qt
