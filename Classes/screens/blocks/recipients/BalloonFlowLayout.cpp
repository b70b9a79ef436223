/*
 * Hands out balloon frames one at a time from a running cursor, so each frame depends on the calls
 * before it and clear() has to precede a new pass.
 */
#include "screens/blocks/recipients/BalloonFlowLayout.h"

#include <algorithm>

#include "model/ContactLike.h"

void BalloonFlowLayout::clear(qreal toLabelWidth) {
    m_limit = kFirstLineLimit;
    m_lastX = toLabelWidth + kGap + kGap;
    m_lastY = kGap;
}

QRectF BalloonFlowLayout::place(const QSizeF& size) {
    // A label 50 wide leaves x at 60, so a balloon of 195 still fits (60 + 5 + 195 = 260) and one
    // of 196 wraps.
    if (m_lastX + kGap + size.width() > m_limit) {
        m_limit = kLineLimit;
        m_lastX = kGap;
        m_lastY += kLineStep;
    }
    const QRectF frame(m_lastX, m_lastY, size.width(), size.height());
    m_lastX += size.width() + kGap;
    return frame;
}

qreal BalloonFlowLayout::viewHeight(bool reduced) const {
    if (reduced) {
        return kMinHeight;
    }
    return std::max(kMinHeight, m_lastY + kLineStep);
}

QString BalloonFlowLayout::balloonText(const QString& text) {
    if (text.size() <= kMaxTextLength) {
        return text;
    }
    return ContactLike::cut(text, kCutTextLength) + "...";
}
