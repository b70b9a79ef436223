/*
 * Scrolls a canvas that is as large as the content plus its insets, with the content widget placed
 * inside it at the left and top inset. The hidden scroll bars hold the position: dragging, the
 * wheel and setContentOffset() all move them, and their change signals tell the delegate. Mouse
 * events are turned into the virtual touches functions, which subclasses override; a press starts
 * the tracking that later moves and the release depend on.
 */
#include "platform/ui/ScrollView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "platform/ui/Animator.h"
#include "platform/ui/KeyboardInset.h"

ScrollView::ScrollView(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // A touch on the scroll view itself never takes the keyboard from a field.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    // The canvas keeps the size layoutCanvas() gives it; a resizable one would be fitted to the
    // viewport.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_canvas = new QWidget;
    m_content = new QWidget(m_canvas);
    setWidget(m_canvas);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // Each bar reports for itself, so a diagonal move reaches the delegate twice, and a bar
        // whose value stays the same reports nothing.
        connect(bar, &QScrollBar::valueChanged, this, [this]() {
            if (ScrollViewDelegate* delegate = m_delegate.get()) {
                delegate->scrollViewDidScroll(this);
            }
        });
    }
    layoutCanvas();
}

void ScrollView::addSubview(QWidget* view) {
    view->setParent(m_content);
    // Changing the parent hides a widget, so it has to be shown again.
    view->show();
}

void ScrollView::setContentSize(const QSizeF& size) {
    m_contentSize = size;
    layoutCanvas();
}

void ScrollView::setContentInset(const QMarginsF& inset) {
    m_inset = inset;
    layoutCanvas();
}

void ScrollView::layoutCanvas() {
    const QSize content = m_contentSize.toSize();
    m_content->setGeometry(int(m_inset.left()), int(m_inset.top()), content.width(),
                           content.height());
    // Insets enlarge the scroll range, not the content: 320 x 600 with a bottom inset of 215 gives
    // a canvas of 320 x 815.
    m_canvas->resize(int(m_inset.left() + m_contentSize.width() + m_inset.right()),
                     int(m_inset.top() + m_contentSize.height() + m_inset.bottom()));
}

QPointF ScrollView::contentOffset() const {
    // Bar values start at the canvas edge, offsets at the content edge: with a top inset of 20, a
    // bar at 0 means an offset of -20.
    return QPointF(horizontalScrollBar()->value() - m_inset.left(),
                   verticalScrollBar()->value() - m_inset.top());
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated) {
    const int x = int(offset.x() + m_inset.left());
    const int y = int(offset.y() + m_inset.top());
    if (animated) {
        Animator::animate(horizontalScrollBar(), "value", x, kScrollMs, this);
        Animator::animate(verticalScrollBar(), "value", y, kScrollMs, this);
        return;
    }
    // The bars clamp the values to their range, so an offset past the end stops at the end.
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    // What the keyboard band covers is not in sight.
    const QSizeF size(viewport()->width(),
                      viewport()->height() - KeyboardInset::coveredHeight(viewport()));
    const QRectF shown(contentOffset(), size);
    QPointF offset = shown.topLeft();
    // With a height of 416 and 215 of it covered, 201 is in sight; from offset 0, a rectangle from
    // 300 to 340 moves the offset to 340 - 201 = 139.
    if (rect.bottom() > shown.bottom()) {
        offset.setY(rect.bottom() - shown.height());
    }
    // Tested against the offset just changed, so a rectangle taller than the visible part shows
    // its top: 100 to 400 first gives 199, then 100.
    if (rect.top() < offset.y()) {
        offset.setY(rect.top());
    }
    if (rect.right() > shown.right()) {
        offset.setX(rect.right() - shown.width());
    }
    if (rect.left() < offset.x()) {
        offset.setX(rect.left());
    }
    setContentOffset(offset, animated);
}

void ScrollView::setScrollEnabled(bool enabled) {
    m_scrollEnabled = enabled;
}

void ScrollView::touchesBegan(const QPoint& point) {
    m_tracking = true;
    m_lastPoint = point;
    m_lastInWindow = mapTo(window(), point);
}

void ScrollView::touchesMoved(const QPoint& point) {
    const QPoint inWindow = mapTo(window(), point);
    if (m_scrollEnabled) {
        // The content follows the finger: moving up from 200 to 180 adds 20 to the bar.
        const QPoint delta = m_lastPoint - point;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
    } else if (ScrollView* outer = enclosingScrollView()) {
        // A view that does not scroll itself drags the one it sits in, as a finger would.
        const QPoint delta = m_lastInWindow - inWindow;
        // Measured in window coordinates, since this view moves along with the outer one and its
        // own coordinates would shift under the finger.
        outer->setContentOffset(outer->contentOffset() + QPointF(delta));
    }
    m_lastPoint = point;
    m_lastInWindow = inWindow;
}

ScrollView* ScrollView::enclosingScrollView() const {
    for (QWidget* up = parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        // A scroll view with scrolling turned off is passed over, so the drag reaches the next one
        // further out.
        if (auto* scroll = qobject_cast<ScrollView*>(up);
            scroll != nullptr && scroll->m_scrollEnabled) {
            return scroll;
        }
    }
    return nullptr;
}

void ScrollView::touchesEnded(const QPoint&) {
    m_tracking = false;
}

void ScrollView::touchesCancelled() {
    m_tracking = false;
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
    touchesBegan(event->position().toPoint());
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) {
    if (m_tracking && (event->buttons() & Qt::LeftButton)) {
        touchesMoved(event->position().toPoint());
    }
    event->accept();
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_tracking) {
        touchesEnded(event->position().toPoint());
    }
    event->accept();
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    if (m_scrollEnabled) {
        QScrollArea::wheelEvent(event);
    } else {
        // An ignored wheel event goes on to the parent widget, where an outer scroll view can take
        // it.
        event->ignore();
    }
}

void ScrollView::hideEvent(QHideEvent* event) {
    // A drag cut short by hiding is cancelled rather than ended, so a subclass does not take it
    // for a tap.
    if (m_tracking) {
        touchesCancelled();
    }
    QScrollArea::hideEvent(event);
}
