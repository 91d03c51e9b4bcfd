// fAbout, the About window, and the holder that keeps at most one of it open.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mirtaz::ui {

class AboutWindow;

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

} // namespace mirtaz::ui
