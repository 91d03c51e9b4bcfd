// fMain: the display panel, the menu bar and the keypad. The window shows what the engine
// holds. It acts on the engine only through Act(), which shows the engine's display state
// afterwards; nothing else writes a label, the display's tooltip, the error mark's visibility
// or a check mark.
#pragma once

#include "AboutWindow.h"
#include "PanelLabel.h"
#include "Services.h"
#include "engine/Calculator.h"
#include "settings/Settings.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QMenu;

namespace mirtaz::qt {

class Announcer;
class KeyPicture;

// The platform services the window's commands use; tests pass stand-ins.
struct MainWindowServices {
    ClipboardService& Clipboard;
    MessageService& Messages;
    ProgramLauncher& Launcher;
    SettingsFolders& Folders;
};

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Read only: whoever changes the engine goes through the window, which then shows it.
    const Calculator& Engine() const { return calculator_; }
    const MainWindowServices& Services() const { return services_; }
    AboutWindowHolder& About() { return about_; }
    KeyPicture& Key(std::int16_t index) { return *keys_[static_cast<std::size_t>(index)]; }
    const QLabel& ModeLabel() const { return *lblMode_; }

    // A key press from the mouse or the keyboard alike: shows key `index` pressed, then works it.
    void PressKey(std::int16_t index);
    // Shows key k pressed; other keys stay as they are.
    void ShowKeyDown(std::int16_t k);
    // Shows all 26 keys released.
    void ShowKeysUp();

    // The engine's start-up with the loaded values, once the keypad is laid out.
    void Start(const StartSettings& loaded);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The one way to act on the engine: runs `action` on it, then shows its display state.
    template <typename Action> void Act(Action&& action) {
        action(calculator_);
        ShowDisplayState();
    }
    // Brings every label, the display's tooltip, the error mark and the six check marks up to
    // date with the engine.
    void ShowDisplayState();

    PanelLabel* AddLabel(const char* name, QRect twips, Qt::Alignment alignment, double points);
    void BuildPanel();
    void BuildKeys();
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (MainWindow::*command)());
    QAction* AddNotationCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut,
                                void (Calculator::*operation)(std::int16_t), std::int16_t argument);
    void Copy();
    void Paste();
    void Help();
    void ShowAbout();
    void ShutDownOnce();

    MainWindowServices services_;
    Calculator calculator_;
    AboutWindowHolder about_;
    bool shutDown_ = false;

    QWidget* client_ = nullptr;
    Announcer* announcer_ = nullptr;
    PanelLabel* lblDisp_ = nullptr;
    PanelLabel* lblErr_ = nullptr;
    PanelLabel* lblPosition_ = nullptr;
    PanelLabel* lblMode_ = nullptr;
    PanelLabel* lblMemory_ = nullptr;
    PanelLabel* lblStatus_ = nullptr;
    std::array<KeyPicture*, KeyCount> keys_{};
    QAction* mnu60_ = nullptr;
    QAction* mnu12_ = nullptr;
    QAction* mnu10_ = nullptr;
    QAction* mnuDeg_ = nullptr;
    QAction* mnuMin_ = nullptr;
    QAction* mnuSec_ = nullptr;
};

} // namespace mirtaz::qt
