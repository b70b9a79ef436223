/*
 * Turns left-button mouse events into begin, move, end and cancel calls that share one Touch.
 * begin() sets m_tracking, and a release or cancelTouches() clears it, so moves and releases
 * without a running touch are dropped.
 */
#include "platform/ui/TouchView.h"

#include <QMouseEvent>

TouchView::TouchView(QWidget* parent) : QWidget(parent) {}

void TouchView::begin(const QPointF& at, int taps) {
    m_tracking = true;
    m_touch.location = at;
    // Both points start equal, so the first move is measured from the press.
    m_touch.previousLocation = at;
    m_touch.tapCount = taps;
    touchesBegan(m_touch);
}

void TouchView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        begin(event->position(), 1);
    }
}

void TouchView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Qt sends a double-click event in place of the second press, so the second touch has to
        // begin here.
        begin(event->position(), 2);
    }
}

void TouchView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_tracking || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    m_touch.previousLocation = m_touch.location;
    m_touch.location = event->position();
    touchesMoved(m_touch);
}

void TouchView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_tracking || event->button() != Qt::LeftButton) {
        return;
    }
    // Cleared before the callback, so hiding the view from touchesEnded() does not report a cancel
    // as well.
    m_tracking = false;
    m_touch.previousLocation = m_touch.location;
    m_touch.location = event->position();
    touchesEnded(m_touch);
}

void TouchView::cancelTouches() {
    if (m_tracking) {
        m_tracking = false;
        touchesCancelled();
    }
}

void TouchView::hideEvent(QHideEvent* event) {
    cancelTouches();
    QWidget::hideEvent(event);
}

void TouchView::changeEvent(QEvent* event) {
    // ActivationChange also comes when the window gains activation; only the loss cancels.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        cancelTouches();
    }
    QWidget::changeEvent(event);
}
