#pragma once

#include <QPointF>

// One finger on the screen, as the mouse stands for it: where it is (in the view's
// coordinates), where it was at the last event, and how many taps in quick succession it is.
struct Touch {
    QPointF location;
    QPointF previousLocation;
    int tapCount = 1;
};
