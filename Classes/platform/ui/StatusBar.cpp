/*
 * Paints the whole bar afresh on each paint event and stores nothing it shows: the time is read
 * from Clock and the number from Badge at that moment. The constructor therefore only has to ask
 * for repaints, once per badge change and at a steady interval for the time.
 */
#include "platform/ui/StatusBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include "platform/Badge.h"
#include "platform/Clock.h"

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    connect(Badge::instance(), &Badge::changed, this, [this]() { update(); });
    // The text has no seconds, so a new minute shows at most about 15 seconds late. The bar is the
    // timer's parent and deletes it.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this]() { update(); });
    clock->start(15000);
}

QString StatusBar::timeText() const {
    return Clock::now().time().toString("HH:mm");
}

QString StatusBar::badgeText() {
    const int badge = Badge::number();
    return badge > 0 ? QString::number(badge) : QString();
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(60, 60, 60));
    background.setColorAt(1, QColor(10, 10, 10));
    painter.fillRect(rect(), background);

    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Mirvo");
    painter.drawText(rect(), Qt::AlignCenter, timeText());

    const QString text = badgeText();
    if (!text.isEmpty()) {
        // At least 16 wide, which is also the pill's height (20 - 4), so with a radius of 8 the
        // narrowest pill is a circle. Longer numbers widen it to the left.
        const int width = qMax(16, painter.fontMetrics().horizontalAdvance(text) + 8);
        const QRect pill(this->width() - width - 4, 2, width, kHeight - 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 30, 30));
        painter.drawRoundedRect(pill, 8, 8);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, text);
    }
}
