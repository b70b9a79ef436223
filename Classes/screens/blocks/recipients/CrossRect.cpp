/*
 * Hit-tests by distance from the centre, so a 10 x 10 box's corners, about 7.1 away, count too.
 */
#include "screens/blocks/recipients/CrossRect.h"

#include <cmath>

bool CrossRect::containsPoint(const QPointF& point) const {
    const qreal dx = point.x() - (m_x + m_width / 2);
    const qreal dy = point.y() - (m_y + m_height / 2);
    return std::hypot(dx, dy) <= 10;
}
