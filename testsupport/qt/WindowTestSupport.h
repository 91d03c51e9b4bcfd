// A main window with stand-in services and settings in a temporary folder.
#pragma once

#include "FakeServices.h"
#include "Keypad.h"
#include "MainWindow.h"
#include "StartUp.h"
#include "TempFolders.h"
#include "Twips.h"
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

inline QString Q(const char16_t* text) {
    return QString::fromUtf16(text);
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

    MainWindow& Window() {
        if (!window) {
            window = std::make_unique<MainWindow>(
                MainWindowServices{clipboard, messages, launcher, folders});
        }
        return *window;
    }
    MainWindow& Started() {
        FakeInstance alone(true);
        EXPECT_TRUE(StartUp(Window(), alone));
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
    RecordingMessages messages;
    RecordingLauncher launcher;
    TempFolders folders;
    std::unique_ptr<MainWindow> window;
};

} // namespace mirtaz::qt::testing
