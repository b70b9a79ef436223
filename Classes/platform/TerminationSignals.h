#pragma once

#include <QObject>

#include <functional>

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop (a self-pipe), so the program
// ends as it does when its window closes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One at a time; the handler runs on the event loop, not in the signal.
    static bool install(std::function<void(int signal)> handler);
    static void uninstall();

private:
    explicit TerminationSignals(QObject* parent = nullptr);
};
