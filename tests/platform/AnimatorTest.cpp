/*
 * Checks how an animation reports its end and what the instant mode changes. A test starts an
 * animation with the callback of a Report, ends it in some way, then reads the count and the flag
 * the callback left. The instant mode is static, so the test that turns it on also turns it off.
 */
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/Animator.h"

namespace {
struct Report {
    int calls = 0;
    bool finished = false;
    // The callback keeps a bare pointer to this Report, which must therefore live for as long as
    // the callback can still run.
    Animator::Done done() {
        return [this](bool end) {
            ++calls;
            finished = end;
        };
    }
};
}  // namespace

TEST(Animator, EveryWayOfEndingIsReportedOnce) {
    QWidget owner;
    struct Case {
        const char* name;
        std::function<void(Animation*, QWidget*)> end;
        bool finished;
    };
    // In the "replaced" case a second move of the same widget ends the first as not finished. The
    // second has no callback, so the count stays at 1.
    const Case cases[] = {
        {"runs out", [](Animation*, QWidget*) {}, true},
        {"stopped", [](Animation* a, QWidget*) { a->stop(); }, false},
        {"finished early", [](Animation* a, QWidget*) { a->finish(); }, true},
        {"replaced",
         [&owner](Animation*, QWidget* w) { Animator::moveTo(w, QPoint(5, 5), 50, &owner); },
         false},
        {"target deleted", [](Animation*, QWidget* w) { delete w; }, false},
    };
    for (const Case& c : cases) {
        auto* moving = new QWidget(&owner);
        Report report;
        Animation* animation = Animator::moveTo(moving, QPoint(100, 0), 40, &owner, report.done());
        c.end(animation, moving);
        EXPECT_TRUE(QTest::qWaitFor([&] { return report.calls > 0; }, 3000)) << c.name;
        QTest::qWait(60);  // and no second report
        EXPECT_EQ(report.calls, 1) << c.name;
        EXPECT_EQ(report.finished, c.finished) << c.name;
    }
    Animator::finishAll();
}

TEST(Animator, NoReportToAGoneOwnerAndInstantModeEndsAtOnce) {
    QWidget target;
    Report report;
    auto* owner = new QObject;
    Animator::fade(&target, 0.0, 200, owner, report.done());
    // This silences the report but does not undo the fade: the opacity still ends at 0.
    delete owner;
    Animator::finishAll();
    EXPECT_EQ(report.calls, 0);
    EXPECT_DOUBLE_EQ(Animator::opacity(&target), 0.0);

    Animator::setInstant(true);
    QObject keeper;
    Report instant;
    Animator::moveTo(&target, QPoint(30, 40), 750, &keeper, instant.done());
    EXPECT_EQ(target.pos(), QPoint(30, 40)) << "the end value is set at once";
    EXPECT_EQ(instant.calls, 0) << "the end is reported on the next turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return instant.calls > 0; }, 3000));
    EXPECT_EQ(instant.calls, 1);
    EXPECT_TRUE(instant.finished);

    Report moved;
    target.move(10, 10);
    // moveIn() ends where the widget stood at the call, so the position expected below is 10, 10
    // and not the point passed here.
    Animator::moveIn(&target, QPoint(0, 200), 750, &keeper, moved.done());
    Animator::finishAll();
    EXPECT_EQ(target.pos(), QPoint(10, 10));
    EXPECT_EQ(moved.calls, 1);
    EXPECT_EQ(Animator::runningCount(), 0);
    Animator::setInstant(false);
}
