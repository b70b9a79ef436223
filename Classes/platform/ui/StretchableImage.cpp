/*
 * Cuts the image into a grid of three by three and paints each piece into the matching piece of
 * the target: corners keep their size, edges stretch one way and the centre both ways. The
 * constructor raises negative caps to 0, so draw has only 0 and positive caps to tell apart.
 */
#include "platform/ui/StretchableImage.h"

#include <QPainter>

StretchableImage::StretchableImage(const QPixmap& image, int leftCapWidth, int topCapHeight)
    : m_image(image), m_left(qMax(0, leftCapWidth)), m_top(qMax(0, topCapHeight)) {}

void StretchableImage::draw(QPainter* painter, const QRectF& rect) const {
    if (painter == nullptr || m_image.isNull()) {
        return;
    }
    const qreal w = m_image.width();
    const qreal h = m_image.height();
    // A cap of 0 stretches the whole image that way; else one pixel stretches past the cap.
    const qreal left = m_left > 0 ? qMin<qreal>(m_left, w) : 0;
    // An image 21 wide with a cap of 10 leaves 10 on the right, so the cuts are 0, 10, 11 and 21.
    const qreal right = m_left > 0 ? qMax<qreal>(0, w - left - 1) : 0;
    const qreal top = m_top > 0 ? qMin<qreal>(m_top, h) : 0;
    const qreal bottom = m_top > 0 ? qMax<qreal>(0, h - top - 1) : 0;
    const qreal sx[] = {0, left, w - right, w};
    const qreal sy[] = {0, top, h - bottom, h};
    const qreal dx[] = {rect.left(), rect.left() + left, rect.right() - right, rect.right()};
    const qreal dy[] = {rect.top(), rect.top() + top, rect.bottom() - bottom, rect.bottom()};
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF source(QPointF(sx[column], sy[row]), QPointF(sx[column + 1], sy[row + 1]));
            const QRectF target(QPointF(dx[column], dy[row]), QPointF(dx[column + 1], dy[row + 1]));
            // A cap of 0 gives the cuts 0, 0, w and w; the empty outer pieces are skipped here.
            if (source.width() > 0 && source.height() > 0 && target.width() > 0 &&
                target.height() > 0) {
                painter->drawPixmap(target, m_image, source);
            }
        }
    }
}
