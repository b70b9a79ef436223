/*
 * Runs TimerStepScheduler on the real Qt event loop to pin down two ends of a waiting step: gone
 * with its scheduler, or cancelled by the id that schedule returned.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "screens/blocks/StepScheduler.h"

TEST(TimerStepScheduler, PendingStepsGoWithTheSchedulerWhileTheOwnerLivesOn) {
    QObject owner;
    bool ran = false;
    auto scheduler = std::make_unique<TimerStepScheduler>(&owner);
    scheduler->schedule(0, [&ran] { ran = true; });
    scheduler->schedule(60000, [&ran] { ran = true; });
    ASSERT_EQ(owner.findChildren<QTimer*>().size(), 2);

    scheduler.reset();
    // Outside a running event loop, processEvents leaves deferred deletions waiting, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    EXPECT_FALSE(ran);
    EXPECT_TRUE(owner.findChildren<QTimer*>().isEmpty());
}

TEST(TimerStepScheduler, ACancelledStepNeverRunsAndOthersDo) {
    QObject owner;
    TimerStepScheduler scheduler(&owner);
    int runs = 0;
    const int first = scheduler.schedule(0, [&runs] { runs += 1; });
    scheduler.schedule(0, [&runs] { runs += 10; });
    scheduler.cancel(first);
    scheduler.cancel(0);
    for (int i = 0; i < 20 && runs == 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The steps add 1 and 10, so the sum tells which of them ran.
    EXPECT_EQ(runs, 10);
}
