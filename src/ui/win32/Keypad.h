// The 26 picture keys, each a child window of the main window showing its released or pressed
// picture. Any mouse button pressed on a key (a double-click's second press too) presses it;
// the key keeps the mouse until the button comes up, so that the release reaches the key the
// press began on, wherever the pointer is then. No key takes the keyboard focus.
#pragma once

#include "KeyPictures.h"
#include "engine/Define.h"
#include "ui/Twips.h"

#include <array>
#include <cstdint>
#include <functional>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class Keypad {
public:
    struct Events {
        std::function<void(std::int16_t)> Press; // a button went down on a key
        std::function<void()> Release;           // the button of a press on a key came up
    };

    Keypad(HWND parent, HINSTANCE instance, Events events);
    ~Keypad();
    Keypad(const Keypad&) = delete;
    Keypad& operator=(const Keypad&) = delete;

    HWND Window(std::int16_t key) const;
    // The key whose window is `window`, or -1.
    std::int16_t KeyOf(HWND window) const;
    bool IsDown(std::int16_t key) const;

    // The key's pictures stand at `place`, the released one shown.
    void Place(std::int16_t key, const ui::TwipsRect& place);
    void ShowDown(std::int16_t key);
    void ShowAllUp();
    // Places and pictures for a screen of `dpi`.
    void UseDpi(UINT dpi);
    // The pictures drawn again after the user changed the system's colours.
    void ColoursChanged();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(std::int16_t key, HWND window, UINT message, WPARAM w, LPARAM l);
    void Paint(std::int16_t key, HWND window);
    void SetDown(std::int16_t key, bool down);

    Events events_;
    KeyPictures pictures_;
    UINT dpi_ = 0;
    std::array<HWND, KeyCount> windows_{};
    std::array<ui::TwipsRect, KeyCount> places_{};
    std::array<bool, KeyCount> down_{};
};

} // namespace mirtaz::win32
