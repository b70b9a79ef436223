#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing for views that paint themselves. Colours come as lists of components (grey; grey and
// alpha; red, green, blue; or red, green, blue and alpha), from 0 to 1. Each operation changes
// the painter's pen, brush and font as it needs and leaves them so.
class MirvoDraw {
public:
    using Components = QList<qreal>;

    // Draws the text with its baseline starting at the point. All of Unicode is drawn.
    static void drawString(const QString& text, const Components& color, const QFont& font,
                           const QPointF& point, QPainter* painter);
    static void drawImage(const QImage& image, const QRectF& rect, QPainter* painter);
    // A rectangle with corners of radius 9, filled and then outlined.
    static void drawRoundedRect(const QRectF& rect, const Components& fillColor,
                                const Components& strokeColor, QPainter* painter);

    static QColor colorFromComponents(const Components& components);
};
