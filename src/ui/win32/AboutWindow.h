// fAbout: the About window, built from the window layer's design (AboutContent.h) with the
// texts of the program file's own version information. Modeless and without an owner; Enter
// and Esc close it (its OK button is the default and the cancel button), as does its close
// button. Closing discards it: the next opening builds it afresh.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace mirtaz::win32 {

class AboutWindow {
public:
    explicit AboutWindow(HINSTANCE instance) : instance_(instance) {}
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // Opens it centred on the screen, or brings the open one to the front unchanged.
    void Show();
    // Closes it if open.
    void Close();
    // Its window while open, else null: the message loop lets it handle its dialog keys.
    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Build();
    void Layout(UINT dpi);
    void Paint();
    void DropFonts();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HWND focused_ = nullptr; // the control that had the focus when the window was left
    UINT dpi_ = 0;
    std::vector<HFONT> fonts_;
    HICON icon_ = nullptr;
};

} // namespace mirtaz::win32
