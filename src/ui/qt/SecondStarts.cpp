#include "SecondStarts.h"

#include "LaunchFeedback.h"
#include "WaylandActivation.h"
#include "X11DisplayName.h"
#include "ui/InstanceCall.h"
#include "ui/SecondStart.h"
#include "ui/SingleInstance.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

namespace mirtaz::qt {

namespace {

using ui::Displays;
using ui::RunningDisplay;
using ui::SecondStart;

// How long the second copy waits for the running copy's answer, and the running copy for a
// caller's message: a copy that answers at all answers at once.
constexpr std::chrono::milliseconds AnswerPatience{3000};
constexpr int MessagePatienceMs = 1000;
// Calls read at the same time; one more ends the one that has waited longest, so that callers
// that send nothing hold up a second start's call for a moment at most.
constexpr qsizetype MaxCalls = 8;

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}

std::string WaylandSocketOfEnvironment() {
    return ui::WaylandSocket(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
}

// The displays this start was made on: the one the program is on, and the session's other one (a
// Wayland session's Xwayland, a Wayland display named to an X11 program).
Displays ThisStartsDisplays() {
    Displays on;
    on.X11 = OnX11() ? X11DisplayName() : Environment("DISPLAY");
    if (OnWayland() || !Environment("WAYLAND_DISPLAY").empty()) {
        on.Wayland = WaylandSocketOfEnvironment();
    }
    return on;
}

RunningDisplay ThisRunningDisplay() {
    if (OnX11()) {
        return {RunningDisplay::Kind::X11, X11DisplayName()};
    }
    if (OnWayland()) {
        return {RunningDisplay::Kind::Wayland, WaylandSocketOfEnvironment()};
    }
    return {};
}

// The X server's time now, asked of the server: the time of the user's action that started this
// copy, when the launcher's startup id tells none.
std::uint32_t X11ServerTime() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<std::uint32_t>(reinterpret_cast<quintptr>(
                                   Native()->nativeResourceForScreen("gettimestamp", screen)))
                             : 0;
}

// Qt's X11 connection takes `time` as the time of the latest user action, which its requests to
// the window manager carry: the manager then lets the window come to the front.
void TakeUserTime(QScreen* screen, std::uint32_t time) {
    // Qt hands its functions out under one type; through void (*)() back to their own.
    using SetTime = void (*)(QScreen*, std::uint32_t);
    for (const char* setter : {"setapptime", "setappusertime"}) {
        if (auto set = reinterpret_cast<SetTime>(
                reinterpret_cast<void (*)()>(Native()->nativeResourceFunctionForScreen(setter)));
            set != nullptr && screen != nullptr) {
            set(screen, time);
        }
    }
}

// The window comes to the front with the keyboard, un-minimised, with what the second start
// brought: on Wayland its launcher's activation token (GNOME's launcher gives it as the startup id
// alone), or without one a token of the window's own; on X11 the time of the start.
void BringToFront(QWidget& window, const SecondStart& start) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (OnWayland()) {
        if (QWindow* handle = window.windowHandle(); handle != nullptr) {
            RequestWaylandActivation(*handle, !start.ActivationToken.empty() ? start.ActivationToken
                                                                             : start.StartupId);
        }
        return;
    }
    if (OnX11() && start.X11Time != 0) {
        TakeUserTime(window.screen(), start.X11Time);
    }
    window.raise();
    window.activateWindow();
    if (OnX11() && !start.StartupId.empty()) {
        EndLaunchFeedback(window, start.StartupId);
    }
}

// One second start's call, read as it comes, over after its message or its time.
class Call final : public QObject {
public:
    Call(std::unique_ptr<ui::InstanceCall> call, QWidget& window, const RunningDisplay& here,
         QObject* parent)
        : QObject(parent), call_(std::move(call)), window_(window), here_(here),
          notifier_(call_->Handle(), QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Call::Read);
        QTimer::singleShot(MessagePatienceMs, this, &Call::End);
    }

    bool Over() const { return !call_; }

    void End() {
        // A socket at its end stays readable: no more notices before it closes.
        notifier_.setEnabled(false);
        call_.reset();
        deleteLater();
    }

private:
    void Read() {
        if (!call_) {
            return;
        }
        const auto progress = call_->Read();
        if (progress == ui::InstanceCall::Progress::Waiting) {
            return;
        }
        const auto start = progress == ui::InstanceCall::Progress::Complete
                               ? ui::DecodeStart(call_->Message())
                               : std::nullopt;
        if (start) {
            ui::StartAnswer answer;
            answer.Shown = ui::OnSameDesktop(here_, start->On);
            if (answer.Shown) {
                BringToFront(window_, *start);
            } else {
                answer.Elsewhere = ui::DisplayLabel(here_);
            }
            call_->Answer(ui::EncodeAnswer(answer));
        }
        End();
    }

    std::unique_ptr<ui::InstanceCall> call_;
    QWidget& window_;
    const RunningDisplay& here_;
    QSocketNotifier notifier_;
};

class Listener final : public QObject {
public:
    Listener(QWidget& window, int listening)
        : QObject(&window), window_(window), listening_(listening), here_(ThisRunningDisplay()),
          notifier_(listening, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Listener::Accept);
    }

private:
    // A few at a time: calls that keep coming wait for the next turn of the event loop, and the
    // window's own events go on between.
    void Accept() {
        for (qsizetype accepted = 0; accepted < MaxCalls; ++accepted) {
            auto call = ui::InstanceCall::Accept(listening_);
            if (!call) {
                return;
            }
            std::erase_if(calls_, [](const QPointer<Call>& c) { return c.isNull() || c->Over(); });
            if (std::ssize(calls_) >= MaxCalls) {
                calls_.front()->End();
                calls_.pop_front();
            }
            calls_.push_back(new Call(std::move(call), window_, here_, this));
        }
    }

    QWidget& window_;
    int listening_;
    RunningDisplay here_;
    QSocketNotifier notifier_;
    // The calls being read, in the order they came.
    std::deque<QPointer<Call>> calls_;
};

} // namespace

LaunchActivation LaunchedWith() {
    return {Environment("XDG_ACTIVATION_TOKEN"), Environment("DESKTOP_STARTUP_ID")};
}

void AnswerSecondStarts(QWidget& window, ui::SystemInstanceLock& lock) {
    if (const int listening = lock.CallHandle(); listening >= 0) {
        new Listener(window, listening);
    }
}

int TellRunningCopy(ui::SystemInstanceLock& lock, const LaunchActivation& launch) {
    SecondStart start;
    start.On = ThisStartsDisplays();
    start.ActivationToken = launch.Token;
    start.StartupId = launch.StartupId;
    start.X11Time = ui::StartupIdTime(launch.StartupId);
    if (start.X11Time == 0 && OnX11()) {
        start.X11Time = X11ServerTime();
    }
    const auto said = lock.Tell(ui::EncodeStart(start), AnswerPatience);
    const auto answer = said ? ui::DecodeAnswer(*said) : std::nullopt;
    if (!answer || answer->Shown) {
        return 0;
    }
    std::fputs(ui::ElsewhereMessage(answer->Elsewhere).c_str(), stderr);
    return 1;
}

} // namespace mirtaz::qt
