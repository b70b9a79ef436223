#pragma once

#include <QPixmap>
#include <QRectF>

class QPainter;

// An image drawn to any size by keeping its corners and stretching the middle: the caps are
// the left and top widths kept as they are (the right and bottom caps mirror them, less the
// one stretchable pixel), as the handset's stretchable images do.
class StretchableImage {
public:
    StretchableImage() = default;
    StretchableImage(const QPixmap& image, int leftCapWidth, int topCapHeight);

    bool isNull() const { return m_image.isNull(); }
    int leftCapWidth() const { return m_left; }
    int topCapHeight() const { return m_top; }
    void draw(QPainter* painter, const QRectF& rect) const;

private:
    QPixmap m_image;
    int m_left = 0;
    int m_top = 0;
};
