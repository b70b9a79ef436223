#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Where recipient balloons go: after the "To:" label on the first line (up to x 260), then on
// further lines from x 5 (up to 280), lines 35 apart and balloons 5 apart. The place only moves
// forward; removals are shown by starting afresh.
class BalloonFlowLayout {
public:
    static constexpr qreal kFirstLineLimit = 260;
    static constexpr qreal kLineLimit = 280;
    static constexpr qreal kLineStep = 35;
    static constexpr qreal kGap = 5;
    static constexpr qreal kMinHeight = 60;
    static constexpr int kMaxTextLength = 20;
    static constexpr int kCutTextLength = 17;

    // Starts again after a "To:" label of that width.
    void clear(qreal toLabelWidth);
    // The frame of the next balloon of that size; a balloon too wide for the line starts a new
    // one, and one wider than any line still sits alone on its own.
    QRectF place(const QSizeF& size);
    // The height the balloons need: the current line's top plus 35, at least 60; 60 collapsed.
    qreal viewHeight(bool reduced) const;

    qreal lastX() const { return m_lastX; }
    qreal lastY() const { return m_lastY; }
    qreal limit() const { return m_limit; }

    // The text a balloon shows: over 20 characters, the first 17 and "...", never splitting a
    // surrogate pair.
    static QString balloonText(const QString& text);

private:
    qreal m_lastX = kGap + kGap;
    qreal m_lastY = kGap;
    qreal m_limit = kFirstLineLimit;
};
