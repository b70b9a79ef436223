#include "support/PointerClick.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/Screenshot.h"

namespace TestSupport {
void clickAsPointer(QWidget* target) {
    clickAsPointerAt(target, target->rect().center());
}

void clickAsPointerAt(QWidget* target, const QPoint& local) {
    QWidget* window = target->window();
    QWindow* handle = window->windowHandle();
    const QPoint point = target->mapTo(window, local);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, point);
    // A hand never keeps still: the motion report between press and release is what makes a
    // button that moved away let go of its press.
    QTest::mouseMove(handle, point);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void dragAsPointer(QWidget* target, const QPoint& from, const QPoint& to) {
    QWidget* window = target->window();
    QWindow* handle = window->windowHandle();
    const QPoint start = target->mapTo(window, from);
    const QPoint end = target->mapTo(window, to);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint point = start + (end - start) * step / kSteps;
        // A move with the button held: QTest sends the buttons it last pressed.
        QTest::mouseMove(handle, point);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, end);
    settle();
}
}  // namespace TestSupport
