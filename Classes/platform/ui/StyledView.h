#pragma once

#include <QList>
#include <QPainterPath>

#include "platform/ui/TouchView.h"
#include "platform/ui/ViewStyle.h"

// A view that paints an ordered chain of styles over its bounds: a shape, then what fills,
// shades and outlines it, in the order given. Without a shape the bounds are a plain rectangle.
class StyledView : public TouchView {
    Q_OBJECT
public:
    explicit StyledView(QWidget* parent = nullptr);

    QList<ViewStyle> styles() const { return m_styles; }
    void setStyles(const QList<ViewStyle>& styles);
    void addStyle(const ViewStyle& style);

    // The outline of a shape in a rectangle.
    static QPainterPath shapePath(const ViewStyle& shape, const QRectF& rect);
    // Paints the chain over rect.
    static void paintStyles(QPainter* painter, const QList<ViewStyle>& styles, const QRectF& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ViewStyle> m_styles;
};
