/*
 * Keeps pending single-shot timers under handles counted up from 1, so each can be stopped until
 * it runs.
 */
#include "screens/blocks/StepScheduler.h"

#include "platform/ui/Timers.h"

int TimerStepScheduler::schedule(int ms, std::function<void()> work) {
    const int handle = ++m_lastHandle;
    m_timers.insert(handle, Timers::singleShot(ms, m_owner, [this, handle, work = std::move(work)] {
                        // Removed before the work runs, so a cancel of this handle from inside the
                        // work finds nothing.
                        m_timers.remove(handle);
                        work();
                    }));
    return handle;
}

void TimerStepScheduler::cancel(int handle) {
    // An unknown handle yields a null pointer and nothing happens.
    const QPointer<QTimer> timer = m_timers.take(handle);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

TimerStepScheduler::~TimerStepScheduler() {
    for (const QPointer<QTimer>& timer : std::as_const(m_timers)) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
}
