// A main window of the Qt shell with stand-in services and settings in a temporary folder; its
// clipboard is a recording one unless a test hands it another before the window is made.
#pragma once

#include "FakeServices.h"
#include "Keypad.h"
#include "MainWindow.h"
#include "QtText.h"
#include "TempFolders.h"
#include "ui/KeyFaces.h"
#include "ui/SingleInstance.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mirtaz::qt::testing {

using ui::testing::FakeInstance;
using ui::testing::RecordingClipboard;
using ui::testing::RecordingLauncher;
using ui::testing::RecordingMessages;
using ui::testing::ScriptedClipboard;

inline QString Q(std::u16string_view text) {
    return ToQString(text);
}

using TempFolders = mirtaz::testing::TempFolders;

class WindowTest : public ::testing::Test {
protected:
    // The settings file that the program reads, written before start-up.
    void WriteSettings(const std::string& text) {
        std::ofstream(folders.Path("program") / "Mirtaz.ini") << text;
    }
    // Every settings file the program may have written, concatenated.
    std::string SavedSettings() const {
        std::string all;
        for (const char* sub : {"program", "user"}) {
            std::ifstream file(folders.Path(sub) / "Mirtaz.ini");
            std::stringstream text;
            text << file.rdbuf();
            all += text.str();
        }
        return all;
    }

    // The clipboard the window will use (the real one, one that fails); before Window().
    void UseClipboard(ui::ClipboardService& other) { clipboardInUse = &other; }

    MainWindow& Window() {
        if (!window) {
            window = std::make_unique<MainWindow>(
                ui::SessionServices{*clipboardInUse, messages, launcher, folders});
        }
        return *window;
    }
    MainWindow& Started() {
        FakeInstance alone(true);
        EXPECT_TRUE(Window().Session().StartUp(alone));
        return *window;
    }

    template <typename T> T& Child(const char* name) {
        T* child = Window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    QString Text(const char* label) { return Child<QLabel>(label).text(); }
    QString Display() { return Text("lblDisp"); }
    void Click(std::int16_t key, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&Window().Key(key), button);
    }
    std::vector<int> PressedKeys() {
        std::vector<int> pressed;
        for (std::int16_t i = 0; i < KeyCount; ++i) {
            if (Window().Key(i).IsPressed()) {
                pressed.push_back(i);
            }
        }
        return pressed;
    }

    RecordingClipboard clipboard;
    ui::ClipboardService* clipboardInUse = &clipboard;
    RecordingMessages messages;
    RecordingLauncher launcher;
    TempFolders folders;
    std::unique_ptr<MainWindow> window;
};

} // namespace mirtaz::qt::testing
