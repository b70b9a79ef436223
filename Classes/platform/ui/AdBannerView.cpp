/*
 * Paints one of a fixed set of text ads on a green card and moves to the next when its timer fires
 * or refresh() is called. m_current selects the text, and each change only asks for a repaint. The
 * delegate is asked for its colour during painting, so a new colour shows at the next repaint.
 */
#include "platform/ui/AdBannerView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {
const char* const kHouseAds[] = {"HouseAdInvite", "HouseAdCredit", "HouseAdSocial"};
// Must equal the number of entries in kHouseAds, since refresh() wraps at it and currentAdText()
// indexes with the result.
constexpr int kHouseAdCount = 3;
}  // namespace

AdBannerView::AdBannerView(int publisherId, int adSpaceId, const QString& userId, QWidget* parent)
    : QWidget(parent), m_publisherId(publisherId), m_adSpaceId(adSpaceId), m_userId(userId) {
    resize(kWidth, kHeight);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &AdBannerView::refresh);
}

void AdBannerView::setDelegate(AdBannerDelegate* delegate) {
    m_delegate = delegate;
    update();
}

void AdBannerView::setRefreshInterval(int seconds) {
    // Negative values count as 0. A positive one restarts the timer, so the next ad comes a full
    // interval from now.
    m_refreshSeconds = qMax(0, seconds);
    if (m_refreshSeconds == 0) {
        m_timer->stop();
    } else {
        m_timer->start(m_refreshSeconds * 1000);
    }
}

void AdBannerView::refresh() {
    m_current = (m_current + 1) % kHouseAdCount;
    update();
}

QString AdBannerView::currentAdText() const {
    // The entries are translation ids; qtTrId() returns the id itself when no translation is
    // loaded.
    return qtTrId(kHouseAds[m_current]);
}

void AdBannerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    AdBannerDelegate* delegate = m_delegate.get();
    painter.fillRect(rect(), delegate != nullptr ? delegate->adBackgroundColor(this) : Qt::white);
    // At 320 x 53 the card is 312 x 45, and the text has 292 of that width to wrap in.
    const QRectF card = QRectF(rect()).adjusted(4, 4, -4, -4);
    QLinearGradient face(card.topLeft(), card.bottomLeft());
    face.setColorAt(0, QColor(120, 190, 90));
    face.setColorAt(1, QColor(35, 106, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(card, 8, 8);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(card.adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     currentAdText());
}
