#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// One-shot steps that can be cancelled, bound to an owner. Tests put in a scheduler of their
// own and run the steps when they choose.
class StepScheduler {
public:
    virtual ~StepScheduler() = default;
    // Runs work once after ms milliseconds unless cancelled; returns a handle above 0.
    virtual int schedule(int ms, std::function<void()> work) = 0;
    // Cancels a pending step; a handle that has run or is 0 is ignored.
    virtual void cancel(int handle) = 0;
};

// The real scheduler: owner-bound timers, so no step outlives its owner.
class TimerStepScheduler : public StepScheduler {
public:
    explicit TimerStepScheduler(QObject* owner) : m_owner(owner) {}
    // Pending steps capture this scheduler, so they go with it even while the owner lives on.
    ~TimerStepScheduler() override;
    int schedule(int ms, std::function<void()> work) override;
    void cancel(int handle) override;

private:
    QObject* m_owner;
    QHash<int, QPointer<QTimer>> m_timers;
    int m_lastHandle = 0;
};
