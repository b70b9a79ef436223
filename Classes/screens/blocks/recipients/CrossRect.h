#pragma once

#include <QPointF>
#include <QRectF>

// The small delete box drawn after each name of the drawn recipient list.
class CrossRect {
public:
    CrossRect() = default;
    CrossRect(qreal x, qreal y, qreal width, qreal height)
        : m_x(x), m_y(y), m_width(width), m_height(height) {}

    qreal x() const { return m_x; }
    void setX(qreal x) { m_x = x; }
    qreal y() const { return m_y; }
    void setY(qreal y) { m_y = y; }
    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }
    QRectF rect() const { return QRectF(m_x, m_y, m_width, m_height); }

    // Within 10 of the box's centre, so a finger need not hit the 10 x 10 box itself.
    bool containsPoint(const QPointF& point) const;

private:
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_width = 0;
    qreal m_height = 0;
};
