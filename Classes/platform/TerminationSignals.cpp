/*
 * Carries a signal from its handler to the event loop: onSignal() writes the number into one end
 * of a socket pair, and a notifier on the other end reads it and calls the handler. The ends, the
 * notifier and the handler are shared by the whole program, so install() takes down an earlier set
 * before it makes a new one.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace {
int g_pipe[2] = {-1, -1};
QSocketNotifier* g_notifier = nullptr;
std::function<void(int)> g_handler;

void onSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    // Only write() is called here, since little else is allowed inside a signal handler.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &number, 1);
}
}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}

bool TerminationSignals::install(std::function<void(int signal)> handler) {
    uninstall();
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) {
        return false;
    }
    g_handler = std::move(handler);
    g_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(g_notifier, &QSocketNotifier::activated, qApp, []() {
        unsigned char number = 0;
        if (::read(g_pipe[1], &number, 1) == 1 && g_handler) {
            g_handler(number);
        }
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Set last, when the socket pair and the notifier are ready for the first signal.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

void TerminationSignals::uninstall() {
    // The default actions come back first, so that onSignal() does not write to an end closed
    // below.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::signal(signal, SIG_DFL);
    }
    delete g_notifier;
    g_notifier = nullptr;
    g_handler = nullptr;
    for (int& end : g_pipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}
