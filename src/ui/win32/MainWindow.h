// fMain: the display panel, the menu bar and the keypad, built from the window layer's design.
// The window draws what the session tells it (ui::ShellWindow) and hands every input to the
// session: keys as their virtual-key codes, mouse presses on the keys, menu commands and
// shortcuts, the close and the end of the Windows session. It decides nothing itself.
#pragma once

#include "AboutWindow.h"
#include "Announcer.h"
#include "Keypad.h"
#include "MenuBar.h"
#include "PanelLabels.h"
#include "ToolTips.h"
#include "ui/CalculatorSession.h"
#include "ui/ShellWindow.h"

#include <array>
#include <memory>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

// The main window's class, by which a second start finds the first copy's window.
inline constexpr wchar_t MainWindowClass[] = L"Mirtaz";

class MainWindow final : public ui::ShellWindow {
public:
    // `show` is how the program was asked to show its window.
    MainWindow(HINSTANCE instance, int show, ui::SessionServices services);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    ui::CalculatorSession& Session() { return session_; }

    // The message loop's turn before a message is dispatched: the About window's dialog keys
    // and the menu shortcuts. True when the message was handled.
    bool PreTranslate(MSG& message);

    void ShowCaption(const ui::LabelDesign& label, std::u16string_view caption) override;
    void ShowToolTip(const ui::LabelDesign& label, std::u16string_view text) override;
    void ShowLabel(const ui::LabelDesign& label, bool visible) override;
    void ShowCheckMark(const ui::MenuItem& item, bool checked) override;
    void Announce(std::u16string_view text) override;
    void ShowKeyDown(std::int16_t key) override;
    void ShowKeysUp() override;
    void PlaceKey(std::int16_t key, const ui::TwipsRect& place) override;
    void SetKeyToolTip(std::int16_t key, std::u16string_view text) override;
    void SetClientHeight(int twips) override;
    void SetClientWidth(int twips) override;
    ui::WindowFrame Frame() const override;
    std::vector<ui::ScreenArea> Screens() const override;
    void MoveWindow(ui::PixelPoint topLeft) override;
    void ShowWindow() override;
    void ShowPasting(bool underWay) override;
    void OpenAbout() override;
    void CloseAbout() override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void UseDpi(UINT dpi);
    // The client area at client_ (twips) at the window's scale, the frame as it is.
    void FitClient(bool height, bool width);
    const wchar_t* ToolTipText(HWND tool) const;
    void PaintStrip();
    void AddToolTips();

    HINSTANCE instance_;
    int show_;
    HWND window_ = nullptr;
    HCURSOR pointerBeforePaste_ = nullptr;
    UINT dpi_ = 0;
    MenuBar menus_;
    std::unique_ptr<PanelLabels> labels_;
    std::unique_ptr<Keypad> keypad_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<ToolTips> tips_; // from just after the first frame
    bool built_ = false;
    std::array<std::wstring, KeyCount> keyTips_;
    ui::TwipsSize client_;
    AboutWindow about_;
    ui::CalculatorSession session_;
};

} // namespace mirtaz::win32
