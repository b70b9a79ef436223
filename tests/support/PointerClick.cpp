#include "support/PointerClick.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/Screenshot.h"

namespace TestSupport {
void clickAsPointer(QWidget* target) {
    QWidget* window = target->window();
    QWindow* handle = window->windowHandle();
    const QPoint point = target->mapTo(window, target->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, point);
    // A hand never keeps still: the motion report between press and release is what makes a
    // button that moved away let go of its press.
    QTest::mouseMove(handle, point);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, point);
    settle();
}
}  // namespace TestSupport
