/*
 * Paints text, images and rounded boxes through the caller's painter, doing nothing when it is
 * null. Colours pass through colorFromComponents, which reads a list by its length. No state is
 * held here between calls.
 */
#include "platform/ui/MirvoDraw.h"

#include <QPainter>
#include <QPainterPath>

// Values outside 0 to 1 are clamped, so {1.4, 0.5} is white at half alpha. An empty list or more
// than four components gives opaque black.
QColor MirvoDraw::colorFromComponents(const Components& c) {
    auto at = [&](int i) { return qBound(0.0, c.at(i), 1.0); };
    switch (c.size()) {
        case 1:
            return QColor::fromRgbF(at(0), at(0), at(0));
        case 2:
            return QColor::fromRgbF(at(0), at(0), at(0), at(1));
        case 3:
            return QColor::fromRgbF(at(0), at(1), at(2));
        case 4:
            return QColor::fromRgbF(at(0), at(1), at(2), at(3));
        default:
            return QColor(Qt::black);
    }
}

void MirvoDraw::drawString(const QString& text, const Components& color, const QFont& font,
                           const QPointF& point, QPainter* painter) {
    if (painter == nullptr) {
        return;
    }
    painter->setPen(colorFromComponents(color));
    painter->setFont(font);
    painter->drawText(point, text);
}

void MirvoDraw::drawImage(const QImage& image, const QRectF& rect, QPainter* painter) {
    if (painter == nullptr || image.isNull()) {
        return;
    }
    painter->drawImage(rect, image);
}

void MirvoDraw::drawRoundedRect(const QRectF& rect, const Components& fillColor,
                                const Components& strokeColor, QPainter* painter) {
    if (painter == nullptr) {
        return;
    }
    painter->setPen(QPen(colorFromComponents(strokeColor), 1.0));
    painter->setBrush(colorFromComponents(fillColor));
    // Corner by corner from the middle of the left side, as the arcs to each next side's middle.
    const qreal radius = qMin<qreal>(9.0, qMin(rect.width(), rect.height()) / 2.0);
    // The radius is capped at half the shorter side so that the arcs can't overlap: 100 by 12
    // gives 6.
    QPainterPath path;
    path.moveTo(rect.left(), rect.center().y());
    // Angles count anticlockwise from three o'clock, so 180 with -90 runs clockwise from the left
    // edge to the top. arcTo itself draws the straight line to each arc's start.
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
    path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
    path.arcTo(
        QRectF(rect.right() - 2 * radius, rect.bottom() - 2 * radius, 2 * radius, 2 * radius), 0,
        -90);
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    path.closeSubpath();
    painter->drawPath(path);
}
