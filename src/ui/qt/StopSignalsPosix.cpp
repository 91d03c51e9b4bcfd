#include "StopSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace mirtaz::qt {

namespace {

// The pipe's end that the signal handler writes to: all a handler may safely do is write a
// byte, which wakes the event loop.
int stopRequested = -1;

void OnStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(stopRequested, &byte, 1);
    errno = saved;
}

} // namespace

void CloseOnStopSignals(QWidget& window) {
    int ends[2];
    // Without the pipe the signals keep their default action.
    if (stopRequested >= 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    stopRequested = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        notifier->setEnabled(false);
        window.close();
        // Every event loop ends, a message box's or a paste's too.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace mirtaz::qt
