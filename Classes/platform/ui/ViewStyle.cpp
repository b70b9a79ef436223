/*
 * Builds style links with one factory per kind, each starting from a default ViewStyle and setting
 * just the fields its kind uses. The rest keep their defaults, so operator== can compare every
 * field whatever the kind.
 */
#include "platform/ui/ViewStyle.h"

ViewStyle ViewStyle::roundedRect(qreal radius) {
    ViewStyle style;
    style.kind = RoundedRectShape;
    style.radius = radius;
    return style;
}

ViewStyle ViewStyle::roundedLeftArrow(qreal radius) {
    ViewStyle style;
    style.kind = RoundedLeftArrowShape;
    style.radius = radius;
    return style;
}

ViewStyle ViewStyle::solidFill(const QColor& color) {
    ViewStyle style;
    style.kind = SolidFill;
    style.color = color;
    return style;
}

ViewStyle ViewStyle::verticalGradient(const QColor& top, const QColor& bottom) {
    ViewStyle style;
    style.kind = VerticalGradient;
    style.color = top;
    style.endColor = bottom;
    return style;
}

ViewStyle ViewStyle::innerShadow(const QColor& color, qreal blur, const QPointF& offset) {
    ViewStyle style;
    style.kind = InnerShadow;
    style.color = color;
    style.blur = blur;
    style.offset = offset;
    return style;
}

ViewStyle ViewStyle::dropShadow(const QColor& color, qreal blur, const QPointF& offset) {
    ViewStyle style;
    // With the same arguments, this differs from innerShadow() by kind alone.
    style.kind = DropShadow;
    style.color = color;
    style.blur = blur;
    style.offset = offset;
    return style;
}

ViewStyle ViewStyle::solidBorder(const QColor& color, qreal width) {
    ViewStyle style;
    style.kind = SolidBorder;
    style.color = color;
    style.width = width;
    return style;
}

bool ViewStyle::operator==(const ViewStyle& other) const {
    // The qreal fields must match exactly, so radii of 0.1 + 0.2 and 0.3 differ, while QPointF
    // compares offsets approximately. Colours left unset are invalid QColors, which equal each
    // other.
    return kind == other.kind && radius == other.radius && color == other.color &&
           endColor == other.endColor && blur == other.blur && offset == other.offset &&
           width == other.width;
}
