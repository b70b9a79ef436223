/*
 * Paints a chain of styles in one pass. paintEvent gives the bounds to paintStyles, which first
 * shrinks them through shapeArea and then walks the chain with one current path: a shape entry
 * replaces the path, and fills, shadows and borders paint with it. Order matters, since an entry
 * uses the last shape before it and covers what was painted earlier. The painting itself is static
 * and takes all it needs as arguments.
 */
#include "platform/ui/StyledView.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// Room kept inside the bounds for the drop shadows and the borders of the chain.
QRectF shapeArea(const QList<ViewStyle>& styles, const QRectF& rect) {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (const ViewStyle& style : styles) {
        if (style.kind == ViewStyle::DropShadow) {
            // The largest need on each side counts, not the sum. A blur of 3 with an offset of (0,
            // 2) needs 3 on the left and right, 1 at the top and 5 at the bottom. Starting from 0
            // keeps a large offset from growing the area on the far side.
            left = qMax(left, style.blur - style.offset.x());
            right = qMax(right, style.blur + style.offset.x());
            top = qMax(top, style.blur - style.offset.y());
            bottom = qMax(bottom, style.blur + style.offset.y());
        } else if (style.kind == ViewStyle::SolidBorder) {
            // A pen is centred on its path, so half of the border's width falls outside it.
            const qreal half = style.width / 2.0;
            left = qMax(left, half);
            right = qMax(right, half);
            top = qMax(top, half);
            bottom = qMax(bottom, half);
        }
    }
    return rect.adjusted(left, top, -right, -bottom);
}
}  // namespace

StyledView::StyledView(QWidget* parent) : TouchView(parent) {}

void StyledView::setStyles(const QList<ViewStyle>& styles) {
    m_styles = styles;
    update();
}

void StyledView::addStyle(const ViewStyle& style) {
    m_styles.append(style);
    update();
}

QPainterPath StyledView::shapePath(const ViewStyle& shape, const QRectF& rect) {
    QPainterPath path;
    // Held to half the shorter side, so that two arcs on one side cannot overlap.
    const qreal radius = qMin(shape.radius, qMin(rect.width(), rect.height()) / 2.0);
    if (shape.kind == ViewStyle::RoundedRectShape) {
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    if (shape.kind == ViewStyle::RoundedLeftArrowShape) {
        // The point on the left at mid height; the body a rectangle with rounded right corners.
        const qreal tip = qMin(rect.height() / 2.0 * 0.6, rect.width() / 2.0);
        const qreal middle = rect.center().y();
        path.moveTo(rect.left(), middle);
        path.lineTo(rect.left() + tip, rect.top());
        path.lineTo(rect.right() - radius, rect.top());
        // Angles start at three o'clock and a negative sweep runs clockwise: this arc goes from
        // the top (90) to the right side (0), the next from there to the bottom.
        path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
        path.lineTo(rect.right(), rect.bottom() - radius);
        path.arcTo(
            QRectF(rect.right() - 2 * radius, rect.bottom() - 2 * radius, 2 * radius, 2 * radius),
            0, -90);
        path.lineTo(rect.left() + tip, rect.bottom());
        path.closeSubpath();
        return path;
    }
    path.addRect(rect);
    return path;
}

void StyledView::paintStyles(QPainter* painter, const QList<ViewStyle>& styles,
                             const QRectF& rect) {
    painter->setRenderHint(QPainter::Antialiasing);
    // Taken from the whole chain before anything is painted, so a shape listed ahead of its shadow
    // already leaves room for it.
    const QRectF area = shapeArea(styles, rect);
    QPainterPath path;
    path.addRect(area);
    for (const ViewStyle& style : styles) {
        switch (style.kind) {
            case ViewStyle::RoundedRectShape:
            case ViewStyle::RoundedLeftArrowShape:
                path = shapePath(style, area);
                break;
            case ViewStyle::SolidFill:
                painter->fillPath(path, style.color);
                break;
            case ViewStyle::VerticalGradient: {
                QLinearGradient gradient(area.topLeft(), area.bottomLeft());
                gradient.setColorAt(0, style.color);
                gradient.setColorAt(1, style.endColor);
                painter->fillPath(path, gradient);
                break;
            }
            case ViewStyle::DropShadow: {
                // A blur of a few widening, fading copies of the shape.
                const QPainterPath shadow = path.translated(style.offset);
                // The pens go from twice the blur down to none, and each reaches half its width
                // past the outline. A blur of 3 gives 7 draws at a seventh of the alpha: all of
                // them cover the shape itself, but only the widest reaches the outer edge, which
                // makes the fade.
                const int steps = qMax(1, int(style.blur * 2));
                for (int step = steps; step >= 0; --step) {
                    QColor colour = style.color;
                    colour.setAlphaF(style.color.alphaF() / (steps + 1));
                    QPen pen(colour, step);
                    pen.setJoinStyle(Qt::RoundJoin);
                    painter->setPen(step > 0 ? pen : Qt::NoPen);
                    painter->setBrush(colour);
                    painter->drawPath(shadow);
                }
                painter->setBrush(Qt::NoBrush);
                break;
            }
            case ViewStyle::InnerShadow: {
                painter->save();
                // The clip drops the part of the stroke outside the shape and leaves a band along
                // the inner edge. A downward offset thickens that band at the top and thins it at
                // the bottom. The save and restore keep the clip from later styles.
                painter->setClipPath(path);
                QPen pen(style.color, qMax<qreal>(1.0, style.blur * 2));
                painter->setPen(pen);
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(path.translated(style.offset));
                painter->restore();
                break;
            }
            case ViewStyle::SolidBorder: {
                QPen pen(style.color, style.width);
                pen.setJoinStyle(Qt::RoundJoin);
                painter->setPen(pen);
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(path);
                break;
            }
        }
    }
}

void StyledView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintStyles(&painter, m_styles, QRectF(rect()));
}
