// The Windows clipboard as the Edit menu's commands use it: Unicode text both ways, a clipboard
// another program holds for a moment taken once it is free, one held for longer reported
// without keeping the user waiting, and an owner that promises text and delivers none.
#include "ui/WindowsServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <windows.h>

namespace mirtaz::ui {
namespace {

using Clock = std::chrono::steady_clock;

// A window of the test's own to own what it puts on the clipboard, as the main window does.
class OwnerWindow {
public:
    OwnerWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr)) {}
    ~OwnerWindow() { DestroyWindow(window_); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND Get() const { return window_; }

private:
    HWND window_;
};

// Another program's thread that keeps the clipboard open for `hold`, doing `whileOpen` first.
class Holder {
public:
    template <typename Action>
    Holder(std::chrono::milliseconds hold, Action whileOpen)
        : thread_([this, hold, whileOpen] {
              const OwnerWindow window;
              if (OpenClipboard(window.Get()) != 0) {
                  whileOpen(window.Get());
                  opened_ = true;
                  std::this_thread::sleep_for(hold);
                  CloseClipboard();
              }
              done_ = true;
          }) {
        while (!opened_ && !done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    explicit Holder(std::chrono::milliseconds hold) : Holder(hold, [](HWND) {}) {}
    ~Holder() { thread_.join(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool Opened() const { return opened_; }

private:
    std::atomic<bool> opened_{false};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class WindowsClipboardTest : public ::testing::Test {
protected:
    OwnerWindow owner_;
    WindowsClipboard clipboard_{owner_.Get()};
};

TEST_F(WindowsClipboardTest, UnicodeTextGoesAndComesBackUnchanged) {
    const std::u16string text = u"12°34′56.5″ １時３０分";
    ASSERT_TRUE(clipboard_.PutText(text));
    const ClipboardText read = clipboard_.GetText();
    EXPECT_EQ(read.Outcome, ClipboardText::Result::Text);
    EXPECT_TRUE(read.Text == text);
    // Other programs read it as text too.
    ASSERT_NE(OpenClipboard(owner_.Get()), 0);
    EXPECT_NE(IsClipboardFormatAvailable(CF_UNICODETEXT), 0);
    CloseClipboard();
}

TEST_F(WindowsClipboardTest, AClipboardWithoutTextPastesNothing) {
    ASSERT_NE(OpenClipboard(owner_.Get()), 0);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(clipboard_.GetText().Outcome, ClipboardText::Result::Nothing);

    // Only a format of another program's own.
    const UINT format = RegisterClipboardFormatW(L"Mirtaz test format");
    ASSERT_NE(OpenClipboard(owner_.Get()), 0);
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(SetClipboardData(format, memory), nullptr);
    CloseClipboard();
    EXPECT_EQ(clipboard_.GetText().Outcome, ClipboardText::Result::Nothing);
}

TEST_F(WindowsClipboardTest, AClipboardHeldForAMomentIsTakenOnceFree) {
    {
        const Holder busy(std::chrono::milliseconds(100));
        ASSERT_TRUE(busy.Opened());
        EXPECT_TRUE(clipboard_.PutText(u"1'30'00"));
    }
    {
        const Holder busy(std::chrono::milliseconds(100));
        const ClipboardText read = clipboard_.GetText();
        EXPECT_EQ(read.Outcome, ClipboardText::Result::Text);
        EXPECT_TRUE(read.Text == u"1'30'00");
    }
}

TEST_F(WindowsClipboardTest, AClipboardHeldLongerFailsWithoutKeepingTheUserWaiting) {
    ASSERT_TRUE(clipboard_.PutText(u"before"));
    const Holder busy(std::chrono::milliseconds(3000));
    ASSERT_TRUE(busy.Opened());
    const auto began = Clock::now();
    EXPECT_FALSE(clipboard_.PutText(u"1'30'00"));
    EXPECT_EQ(clipboard_.GetText().Outcome, ClipboardText::Result::NotDelivered);
    EXPECT_LT(Clock::now() - began, std::chrono::milliseconds(2000)) << "both gave up in time";
}

TEST_F(WindowsClipboardTest, AnOwnerThatPromisesTextAndRendersNoneHasNotDelivered) {
    std::atomic<bool> stop{false};
    std::atomic<bool> promised{false};
    // An owner that answers the request to render by rendering nothing.
    std::thread owner([&] {
        const OwnerWindow window;
        if (OpenClipboard(window.Get()) != 0) {
            EmptyClipboard();
            SetClipboardData(CF_UNICODETEXT, nullptr);
            CloseClipboard();
        }
        promised = true;
        while (!stop) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
                DispatchMessageW(&message);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    while (!promised) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(clipboard_.GetText().Outcome, ClipboardText::Result::NotDelivered);
    stop = true;
    owner.join();
}

} // namespace
} // namespace mirtaz::ui
