#pragma once

#include <QMarginsF>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QScrollArea>
#include <QSizeF>

#include "platform/DelegateRef.h"
#include "platform/ui/ScrollViewDelegate.h"

// A scroll view as the handset has it: a content area of its own size (contentSize) with
// insets around it, an offset, scrolling to a rectangle, and dragging with the mouse as with a
// finger. Subviews go into contentArea(), in content coordinates.
class ScrollView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kScrollMs = 300;

    explicit ScrollView(QWidget* parent = nullptr);

    QWidget* contentArea() const { return m_content; }
    void addSubview(QWidget* view);

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF& size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF& inset);
    // The content point shown at the top left (negative inside the top and left insets).
    QPointF contentOffset() const;
    void setContentOffset(const QPointF& offset, bool animated = false);
    void scrollRectToVisible(const QRectF& rect, bool animated);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* delegate() const { return m_delegate.get(); }

    // Touches, from the mouse: a press begins, a move with the button down drags, a release
    // ends. Points are in the scroll view's coordinates.
    virtual void touchesBegan(const QPoint& point);
    virtual void touchesMoved(const QPoint& point);
    virtual void touchesEnded(const QPoint& point);
    virtual void touchesCancelled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void layoutCanvas();
    // The nearest scroll view around this one that scrolls.
    ScrollView* enclosingScrollView() const;

    QWidget* m_canvas = nullptr;
    QWidget* m_content = nullptr;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    bool m_scrollEnabled = true;
    bool m_tracking = false;
    QPoint m_lastPoint;
    QPoint m_lastInWindow;
    DelegateRef<ScrollViewDelegate> m_delegate;
};
