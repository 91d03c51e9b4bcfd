// fMain: the display panel, the menu bar and the keypad, built from the window layer's design.
// The window draws what the session tells it (ui::ShellWindow) and hands every input to the
// session; it decides nothing itself.
#pragma once

#include "AboutWindow.h"
#include "PanelLabel.h"
#include "ui/CalculatorSession.h"
#include "ui/Panel.h"
#include "ui/ShellWindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QAction;

namespace mirtaz::qt {

class Announcer;
class KeyPicture;

class MainWindow final : public QMainWindow, public ui::ShellWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::SessionServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ui::CalculatorSession& Session() { return session_; }
    const Calculator& Engine() const { return session_.Engine(); }
    AboutWindowHolder& About() { return about_; }
    KeyPicture& Key(std::int16_t index) { return *keys_.at(static_cast<std::size_t>(index)); }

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The panel's labels below the keys, or the one above them; created bottom-up, since a later
    // sibling lies above an earlier one.
    void BuildLabels(bool aboveKeys);
    void BuildKeys();
    void BuildMenus();
    PanelLabel& Label(const ui::LabelDesign& label);

    ui::CalculatorSession session_;
    AboutWindowHolder about_;

    QWidget* client_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::array<PanelLabel*, ui::PanelLabels.size()> labels_{};
    std::array<KeyPicture*, KeyCount> keys_{};
    std::vector<std::pair<const ui::MenuItem*, QAction*>> checkMarks_;
};

} // namespace mirtaz::qt
