/*
 * Turns mouse events into touch calls that track long presses and scrolling. A press starts the
 * timer; if it runs out before the release, the table is told to ignore touches until
 * touchesEnded() lifts that. A move with a button held sets m_isScrolling, which outlives the
 * touch and is cleared by the next press, takeKeyboard() or mouse focus-in.
 */
#include "screens/composer/MirvoTextView.h"

#include <QFocusEvent>
#include <QMouseEvent>

MirvoTextView::MirvoTextView(QWidget* parent) : TextView(parent) {
    m_touchTimer.setSingleShot(true);
    m_touchTimer.setInterval(kLongTouchMs);
    connect(&m_touchTimer, &QTimer::timeout, this, [this] { longPress(); });
}

void MirvoTextView::touchesBegan() {
    ++m_longTouch;
    m_touchTimer.start();
    m_isScrolling = false;
}

void MirvoTextView::longPress() {
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->setIgnoreTouches(true);
    }
}

void MirvoTextView::touchesMoved() {
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->textTouchMoved();
    }
    m_isScrolling = true;
}

void MirvoTextView::touchesEnded() {
    m_longTouch = 0;
    m_touchTimer.stop();
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->textTouchEnded();
        table->setIgnoreTouches(false);
    }
}

void MirvoTextView::touchesCancelled() {
    m_longTouch = 0;
    m_touchTimer.stop();
}

bool MirvoTextView::takeKeyboard() {
    if (m_isScrolling) {
        m_isScrolling = false;
        return false;
    }
    return becomeFirstResponder();
}

void MirvoTextView::mousePressEvent(QMouseEvent* event) {
    touchesBegan();
    TextView::mousePressEvent(event);
}

void MirvoTextView::mouseMoveEvent(QMouseEvent* event) {
    // With mouse tracking on, moves also arrive with no button held; those are not touches.
    if (event->buttons() != Qt::NoButton) {
        touchesMoved();
    }
    TextView::mouseMoveEvent(event);
}

void MirvoTextView::mouseReleaseEvent(QMouseEvent* event) {
    touchesEnded();
    TextView::mouseReleaseEvent(event);
}

void MirvoTextView::focusInEvent(QFocusEvent* event) {
    // A touch that scrolled the text does not open the keyboard.
    if (m_isScrolling && event->reason() == Qt::MouseFocusReason) {
        m_isScrolling = false;
        // Queued, so that the focus is dropped only after the base class has finished taking it.
        QMetaObject::invokeMethod(
            this, [this] { clearFocus(); }, Qt::QueuedConnection);
    }
    TextView::focusInEvent(event);
}
