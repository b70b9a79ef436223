/*
 * Paints a fixed scene: each paint event fills the widget, then draws the text and the box, later
 * items lying over earlier ones. Both drawing helpers save and restore the painter, so no font,
 * pen or clip leaks into the next step.
 */
#include "screens/blocks/drawing/GraphView.h"

#include <QPainter>
#include <QPainterPath>

GraphView::GraphView(const QRect& frame, QWidget* parent) : QWidget(parent) {
    // The default argument is a null rectangle; skipping it keeps the widget from being forced to
    // size 0.
    if (!frame.isNull()) {
        setGeometry(frame);
    }
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), fillColor());
    drawString("Label 1", Qt::white, 25, QPointF(20, 50), &painter);
    drawRoundedRect(QRectF(30, 100, 200, 200), fillColor(), Qt::white, &painter);
}

void GraphView::drawString(const QString& text, const QColor& color, int size, const QPointF& point,
                           QPainter* painter) {
    QFont font("Helvetica");
    font.setPixelSize(size);
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(point, text);
    painter->restore();
}

void GraphView::drawRoundedRect(const QRectF& rect, const QColor&, const QColor& strokeColor,
                                QPainter* painter) {
    // The gradient spans the middle half of the height: a box at y 100, 200 high, shades from y
    // 150 to 250.
    m_gradient = QLinearGradient(QPointF(rect.x(), rect.y() + rect.height() * 0.25),
                                 QPointF(rect.x(), rect.y() + rect.height() * 0.75));
    m_gradient.setColorAt(0, QColor(250, 250, 250));
    m_gradient.setColorAt(0.5, QColor(245, 245, 245));
    m_gradient.setColorAt(1, QColor(220, 220, 220));
    // Extended before the start and after the end.
    m_gradient.setSpread(QGradient::PadSpread);
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, m_gradient);
    painter->restore();

    // Stroked after the clip is lifted, since the pen is centred on the edge and the clip would
    // cut off its outer half.
    QPainterPath outline;
    outline.addRoundedRect(rect, 10, 10);
    painter->save();
    painter->setPen(QPen(strokeColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
    painter->restore();
}
