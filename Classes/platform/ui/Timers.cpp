/*
 * Runs a callback once after a delay, on a timer that is a child of its owner.
 */
#include "platform/ui/Timers.h"

QTimer* Timers::singleShot(int ms, QObject* owner, std::function<void()> work) {
    if (owner == nullptr) {
        return nullptr;
    }
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, work = std::move(work)]() {
        // Scheduled before work runs, because work may delete the owner and the timer with it.
        timer->deleteLater();
        if (work) {
            work();
        }
    });
    timer->start(ms < 0 ? 0 : ms);
    return timer;
}
