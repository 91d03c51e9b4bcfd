// A shell that draws nothing: it keeps what the session told it, the latest state of each thing
// shown and every call in order, one line each ("PlaceKey 3", "ClientHeight 2280").
#pragma once

#include "KeyScript.h"
#include "ui/ShellWindow.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtaz::ui::testing {

// Every override records the latest state it was given in a public field and appends one line to
// Calls through Log. Tests read the fields directly and use At on Calls to check order. Per-key
// arrays are reached with `at`, so a key number outside 0..KeyCount-1 throws std::out_of_range. A
// negative key also throws, because its cast to size_t wraps to a huge index.
class RecordingShell final : public ShellWindow {
public:
    void ShowCaption(const LabelDesign& label, std::u16string_view caption) override {
        Captions[std::string(label.Name)] = caption;
        Log("Caption " + std::string(label.Name));
    }
    void ShowToolTip(const LabelDesign& label, std::u16string_view text) override {
        ToolTips[std::string(label.Name)] = text;
        Log("ToolTip " + std::string(label.Name));
    }
    void ShowLabel(const LabelDesign& label, bool visible) override {
        Visible[std::string(label.Name)] = visible;
        Log("Visible " + std::string(label.Name));
    }
    void ShowCheckMark(const MenuItem& item, bool checked) override {
        Checked[std::string(item.Name)] = checked;
        Log("Check " + std::string(item.Name));
    }
    void Announce(std::u16string_view text) override {
        Announced.emplace_back(text);
        Log("Announce");
    }
    void ShowKeyDown(std::int16_t key) override {
        Down.at(static_cast<std::size_t>(key)) = true;
        Log("KeyDown " + std::to_string(key));
    }
    void ShowKeysUp() override {
        Down.fill(false);
        Log("KeysUp");
    }
    // Placing a key also clears its pressed flag, so a freshly placed key always shows up.
    void PlaceKey(std::int16_t key, const TwipsRect& place) override {
        Places.at(static_cast<std::size_t>(key)) = place;
        Down.at(static_cast<std::size_t>(key)) = false;
        Log("PlaceKey " + std::to_string(key));
    }
    void SetKeyToolTip(std::int16_t key, std::u16string_view text) override {
        KeyToolTips.at(static_cast<std::size_t>(key)) = text;
        Log("KeyToolTip " + std::to_string(key));
    }
    // The outer height is the frame's own pixels plus the client area converted from twips.
    // SessionTest sets FrameHeight 40 and expects 2280 twips to come out as 152 + 40 = 192 pixels.
    void SetClientHeight(int twips) override {
        Frame_.Outer.Height = FrameHeight + TwipsToPixels(twips);
        Log("ClientHeight " + std::to_string(twips));
    }
    // Works like SetClientHeight. With FrameWidth 2, the 3960 twips the session asks for give an
    // outer width of 264 + 2 = 266 pixels.
    void SetClientWidth(int twips) override {
        Frame_.Outer.Width = FrameWidth + TwipsToPixels(twips);
        Log("ClientWidth " + std::to_string(twips));
    }
    // Returns the frame as tests last set it or as the resize and move calls left it. The session
    // reads this to decide what to save.
    WindowFrame Frame() const override { return Frame_; }
    std::vector<ScreenArea> Screens() const override { return ScreenAreas; }
    void MoveWindow(PixelPoint topLeft) override {
        Frame_.Outer.Left = topLeft.X;
        Frame_.Outer.Top = topLeft.Y;
        Log("Move " + std::to_string(topLeft.X) + "," + std::to_string(topLeft.Y));
    }
    void ShowWindow() override {
        Shown = true;
        Log("ShowWindow");
    }
    void ShowPasting(bool underWay) override {
        Pasting = underWay;
        Log(underWay ? "Pasting" : "PasteOver");
    }
    void OpenAbout() override {
        ++AboutOpenings;
        AboutOpen = true;
        Log("OpenAbout");
    }
    // The call is logged before the failure check, so a close that throws still appears in Calls.
    // On failure, AboutOpen stays true and OnCloseAbout is not run.
    void CloseAbout() override {
        Log("CloseAbout");
        if (CloseAboutFails) {
            throw std::runtime_error("the About window would not close");
        }
        AboutOpen = false;
        // The hook runs after AboutOpen is cleared, which lets a test observe other state, such as
        // the settings file, at the exact moment of closing.
        if (OnCloseAbout) {
            OnCloseAbout();
        }
    }

    // Where `line` first stands in the calls, or -1.
    int At(const std::string& line) const {
        // Only the first occurrence counts; later repeats of the same line are ignored, so order
        // checks compare first appearances.
        const auto found = std::find(Calls.begin(), Calls.end(), line);
        return found == Calls.end() ? -1 : static_cast<int>(found - Calls.begin());
    }
    // The keys shown pressed.
    std::vector<int> PressedKeys() const {
        // Indices come out in ascending order, so a test can compare against a sorted vector such
        // as {Key8, Key9}.
        std::vector<int> pressed;
        for (std::size_t i = 0; i < Down.size(); ++i) {
            if (Down[i]) {
                pressed.push_back(static_cast<int>(i));
            }
        }
        return pressed;
    }
    std::string Caption(const char* label) const {
        const auto found = Captions.find(label);
        return found == Captions.end() ? "<none>" : keyscript::ToUtf8(found->second);
    }

    // The frame that the window system draws around the client area, in pixels.
    int FrameWidth = 0;
    int FrameHeight = 0;
    WindowFrame Frame_;
    // By default there is a single screen, which the session uses to keep a restored window on
    // screen.
    std::vector<ScreenArea> ScreenAreas{{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}};
    // When true, CloseAbout throws, so tests can check that a failing close does not stop the
    // settings from being saved.
    bool CloseAboutFails = false;
    std::function<void()> OnCloseAbout;

    std::vector<std::string> Calls;
    std::map<std::string, std::u16string> Captions;
    std::map<std::string, std::u16string> ToolTips;
    std::map<std::string, bool> Visible;
    std::map<std::string, bool> Checked;
    std::vector<std::u16string> Announced;
    // Value-initialised, so every key starts shown up.
    std::array<bool, KeyCount> Down{};
    std::array<TwipsRect, KeyCount> Places{};
    std::array<std::u16string, KeyCount> KeyToolTips{};
    bool Shown = false;
    bool AboutOpen = false;
    bool Pasting = false;
    int AboutOpenings = 0;

private:
    // Takes the line by value and moves it into Calls, so each call site's temporary string is
    // moved rather than copied.
    void Log(std::string line) { Calls.push_back(std::move(line)); }
};

} // namespace mirtaz::ui::testing
