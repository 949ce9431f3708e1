#include "EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may only write: the byte wakes the window's loop.
int WakePipe[2] = {-1, -1};
bool Signalled = false;
std::function<void()> End; // the latest run's: tests start the window many times

void WakeOnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(WakePipe[1], &byte, 1);
}

} // namespace

void EndOnSignals(std::function<void()> end) {
    End = std::move(end);
    if (WakePipe[0] >= 0 || ::pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Owned by the application object: it goes with it, and a later one
    // makes its own.
    auto* notifier =
        new QSocketNotifier(WakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QObject::destroyed, [] {
        ::close(WakePipe[0]);
        ::close(WakePipe[1]);
        WakePipe[0] = WakePipe[1] = -1;
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            ::signal(signal, SIG_DFL);
    });
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        while (::read(WakePipe[0], &byte, 1) > 0) {
        }
        if (Signalled || !End)
            return;
        Signalled = true;
        End();
    });
    struct sigaction action = {};
    action.sa_handler = WakeOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

bool EndSignalled() {
    return Signalled;
}
