#include "app/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quenlor {
namespace {

// The handler may only write to a descriptor; the event loop reads the other end. Both ends are
// made before the application object, so a signal during its start-up waits in the pipe.
int signalPipe[2] = {-1, -1};
// Set while a byte waits in the pipe: a burst of signals leaves one byte, so the write end never
// fills up and the handler never blocks, whatever thread it interrupts. The flag is lock-free, as
// a handler needs.
std::atomic_flag quitPending = ATOMIC_FLAG_INIT;

void onTerminationSignal(int) {
    const int savedErrno = errno;
    if (!quitPending.test_and_set()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

void catchSessionEndSignals() {
    // Without the pipe the signals keep their default action: the program still ends.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    // One handler at a time: a SIGHUP does not interrupt the handler of a SIGTERM.
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

bool quitWhenSessionEnds() {
    if (signalPipe[0] < 0) {
        return true;
    }
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        // Cleared before the quit: a signal from now on asks again, should a window refuse.
        quitPending.clear();
        QCoreApplication::quit();
    });
    // A signal after this test finds the notifier in place and its byte in the pipe.
    return !quitPending.test();
}

} // namespace quenlor
