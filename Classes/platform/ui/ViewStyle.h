#pragma once

#include <QColor>
#include <QPointF>

// One link of a styled view's chain: a shape (which the links after it fill, shade and
// outline) or a way of painting it.
struct ViewStyle {
    enum Kind {
        RoundedRectShape,
        RoundedLeftArrowShape,
        SolidFill,
        VerticalGradient,
        InnerShadow,
        DropShadow,
        SolidBorder,
    };

    Kind kind = SolidFill;
    qreal radius = 0;
    QColor color;     // fill, shadow, border, or the gradient's top
    QColor endColor;  // the gradient's bottom
    qreal blur = 0;
    QPointF offset;
    qreal width = 0;  // of a border

    static ViewStyle roundedRect(qreal radius);
    static ViewStyle roundedLeftArrow(qreal radius);
    static ViewStyle solidFill(const QColor& color);
    static ViewStyle verticalGradient(const QColor& top, const QColor& bottom);
    static ViewStyle innerShadow(const QColor& color, qreal blur, const QPointF& offset);
    static ViewStyle dropShadow(const QColor& color, qreal blur, const QPointF& offset);
    static ViewStyle solidBorder(const QColor& color, qreal width);

    bool isShape() const { return kind == RoundedRectShape || kind == RoundedLeftArrowShape; }
    bool operator==(const ViewStyle& other) const;
};
