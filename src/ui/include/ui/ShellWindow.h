// What the window layer asks of a toolkit's main window: the boundary between the layer, which
// decides what the windows show, and a shell, which draws them and delivers their events to
// CalculatorSession. The session calls these on the window's thread, one at a time; a shell does
// not call the session back from inside one of them.
#pragma once

#include "ui/Menus.h"
#include "ui/Panel.h"
#include "ui/Placement.h"
#include "ui/Twips.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirtaz::ui {

class ShellWindow {
public:
    virtual ~ShellWindow() = default;

    // Panel label `label` (one of PanelLabels) shows `caption`.
    virtual void ShowCaption(const LabelDesign& label, std::u16string_view caption) = 0;
    // Panel label `label` carries `text` as its tooltip; one on the screen shows it at once.
    virtual void ShowToolTip(const LabelDesign& label, std::u16string_view text) = 0;
    // Panel label `label` is shown or hidden.
    virtual void ShowLabel(const LabelDesign& label, bool visible) = 0;
    // Menu item `item` (one of MenuTree) carries its check mark or not.
    virtual void ShowCheckMark(const MenuItem& item, bool checked) = 0;
    // A screen reader says `text` now, wherever the keyboard focus is.
    virtual void Announce(std::u16string_view text) = 0;

    // Key `key` shows its pressed picture; the other keys stay as they are.
    virtual void ShowKeyDown(std::int16_t key) = 0;
    // Every key shows its released picture.
    virtual void ShowKeysUp() = 0;
    // Key `key`'s pictures stand at `place` (twips of the client area), the released one shown.
    virtual void PlaceKey(std::int16_t key, const TwipsRect& place) = 0;
    // Key `key`'s released picture carries `text` as its tooltip; the pressed one has none.
    virtual void SetKeyToolTip(std::int16_t key, std::u16string_view text) = 0;

    // The client area becomes `twips` high, the window's frame staying as it is; the user still
    // cannot resize the window.
    virtual void SetClientHeight(int twips) = 0;
    // The same for the width.
    virtual void SetClientWidth(int twips) = 0;
    // Where the main window is and in which state.
    virtual WindowFrame Frame() const = 0;
    // The screens, the primary first; empty when the platform tells none.
    virtual std::vector<ScreenArea> Screens() const = 0;
    // The main window's outer frame moves to `topLeft` (screen pixels).
    virtual void MoveWindow(PixelPoint topLeft) = 0;
    // The main window appears: the end of start-up.
    virtual void ShowWindow() = 0;

    // A paste has begun (true) or ended (false). The inputs that arrive meanwhile wait for it and
    // Esc stops it, so the window shows it is busy.
    virtual void ShowPasting(bool underWay) = 0;

    // The About window opens centred on the screen, with the texts of AboutContent.h, or the
    // open one comes to the front unchanged.
    virtual void OpenAbout() = 0;
    // The About window, if open, closes and is discarded; nothing happens otherwise.
    virtual void CloseAbout() = 0;
};

} // namespace mirtaz::ui
