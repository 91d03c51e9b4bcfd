// fAbout, the About window, and the holder that keeps at most one of it open.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QTextEdit;
class QPushButton;

namespace mirtaz::qt {

// The About window, built from the layer's texts and layout (ui/AboutContent.h): modeless,
// without owner, fixed size, deleted when it closes. Its elements carry their design names as
// object names (lblTitle, lblTitleKana, picIcon, txtComment, lblVer, cmdOK).
class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    AboutWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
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
