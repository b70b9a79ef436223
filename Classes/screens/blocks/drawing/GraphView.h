#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

// A drawing sample: a green field, a white label and a grey-gradient box with a rounded
// white outline. Kept for interface files that name it; no screen makes one.
class GraphView : public QWidget {
    Q_OBJECT
public:
    static QColor fillColor() { return QColor::fromRgbF(0.69, 0.88, 0.18, 1); }

    explicit GraphView(const QRect& frame = QRect(), QWidget* parent = nullptr);

    // Text drawn upright with its baseline at the point, as Unicode.
    static void drawString(const QString& text, const QColor& color, int size, const QPointF& point,
                           QPainter* painter);
    // The box clipped to the rectangle holds the three-stop grey gradient; the outline has
    // corners of radius 10. The fill colour is not used, as before.
    void drawRoundedRect(const QRectF& rect, const QColor& fillColor, const QColor& strokeColor,
                         QPainter* painter);

    // The gradient of the last rounded box drawn.
    const QLinearGradient& gradient() const { return m_gradient; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLinearGradient m_gradient;
};
