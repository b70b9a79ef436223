/*
 * Draws a system item's icon with white strokes on a transparent square of 40 by 40 pixels, in
 * whose coordinates the shapes below are given. Each call draws afresh; nothing is cached.
 */
#include "platform/ui/BarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/ui/BarButtonItem.h"

QIcon BarIcons::forSystemItem(int systemItem) {
    QPixmap pixmap(40, 40);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    switch (systemItem) {
        case BarButtonItem::SystemItemCompose: {
            painter.drawRect(QRectF(6, 10, 22, 24));
            QPainterPath pencil;
            pencil.moveTo(16, 26);
            pencil.lineTo(34, 8);
            painter.drawPath(pencil);
            break;
        }
        case BarButtonItem::SystemItemTrash:
            painter.drawLine(QPointF(8, 10), QPointF(32, 10));
            painter.drawLine(QPointF(16, 6), QPointF(24, 6));
            painter.drawRect(QRectF(11, 13, 18, 22));
            painter.drawLine(QPointF(17, 17), QPointF(17, 31));
            painter.drawLine(QPointF(23, 17), QPointF(23, 31));
            break;
        case BarButtonItem::SystemItemAdd:
            painter.drawLine(QPointF(20, 8), QPointF(20, 32));
            painter.drawLine(QPointF(8, 20), QPointF(32, 20));
            break;
        case BarButtonItem::SystemItemRefresh:
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. The arc starts at 60 degrees and sweeps 300, leaving the upper right open
            // for the short stroke that follows.
            painter.drawArc(QRectF(8, 8, 24, 24), 60 * 16, 300 * 16);
            painter.drawLine(QPointF(26, 6), QPointF(32, 12));
            break;
        case BarButtonItem::SystemItemStop:
            painter.drawLine(QPointF(10, 10), QPointF(30, 30));
            painter.drawLine(QPointF(30, 10), QPointF(10, 30));
            break;
        // Both kinds share one picture, an arrow pointing left with a curved tail.
        case BarButtonItem::SystemItemReply:
        case BarButtonItem::SystemItemAction: {
            QPainterPath arrow;
            arrow.moveTo(14, 10);
            arrow.lineTo(6, 18);
            arrow.lineTo(14, 26);
            // Starts a new stroke at the tip, so the tail does not grow out of the lower end of
            // the head.
            arrow.moveTo(6, 18);
            arrow.cubicTo(20, 18, 32, 20, 34, 32);
            painter.drawPath(arrow);
            break;
        }
        case BarButtonItem::SystemItemCamera:
            painter.drawRoundedRect(QRectF(5, 12, 30, 20), 4, 4);
            // A centre and two radii: the circle spans 14 to 26 across and 16 to 28 down, inside
            // the body.
            painter.drawEllipse(QPointF(20, 22), 6, 6);
            break;
        default:
            return QIcon();
    }
    // Painting must be over before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}
