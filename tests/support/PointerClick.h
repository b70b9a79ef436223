#pragma once

class QPoint;
class QWidget;

namespace TestSupport {
// A click as a pointer gives it: pressed, moved by nothing and released at the widget's centre,
// delivered through its top-level window (which picks the widget under the point), so a
// relayout during the press moves the button from under the pointer as it would on screen.
void clickAsPointer(QWidget* target);
// The same at a point in the widget's own coordinates.
void clickAsPointerAt(QWidget* target, const QPoint& point);
// A drag with the button held, from one point of the widget to another (its coordinates), in
// small steps, delivered through the window.
void dragAsPointer(QWidget* target, const QPoint& from, const QPoint& to);
}  // namespace TestSupport
