#pragma once

class QWidget;

namespace TestSupport {
// A click as a pointer gives it: pressed, moved by nothing and released at the widget's centre,
// delivered through its top-level window (which picks the widget under the point), so a
// relayout during the press moves the button from under the pointer as it would on screen.
void clickAsPointer(QWidget* target);
}  // namespace TestSupport
