/*
 * Draws a wheel of twelve spokes whose brightness moves on by one spoke at each timer tick. The
 * timer is also the record of whether the wheel runs, and m_step, which stopping does not reset,
 * is the only state that paintEvent() takes from it.
 */
#include "platform/ui/ActivityIndicator.h"

#include <QPainter>
#include <QTimer>

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent)
    : QWidget(parent), m_style(style) {
    resize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer = new QTimer(this);
    // Twelve steps of 80 ms make one turn in 960 ms.
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this]() {
        m_step = (m_step + 1) % 12;
        update();
    });
    hide();
}

void ActivityIndicator::startAnimating() {
    m_timer->start();
    show();
}

void ActivityIndicator::stopAnimating() {
    m_timer->stop();
    if (m_hidesWhenStopped) {
        hide();
    }
}

bool ActivityIndicator::isAnimating() const {
    return m_timer->isActive();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    if (!hides) {
        // Shows the wheel even if it was never started; it then stands still.
        show();
    } else if (!isAnimating()) {
        hide();
    }
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor base = m_style == StyleWhite ? Qt::white : QColor(100, 100, 100);
    for (int spoke = 0; spoke < 12; ++spoke) {
        QColor colour = base;
        // The spoke at m_step is faintest (0.15) and the one before it is opaque: at step 0 that
        // is spoke 11, at step 1 spoke 0, so the wheel turns clockwise. Adding 12 keeps the
        // remainder from going negative.
        colour.setAlphaF(0.15 + 0.85 * (((spoke - m_step + 12) % 12) / 11.0));
        QPen pen(colour, side / 10.0, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.save();
        painter.rotate(spoke * 30.0);
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        painter.restore();
    }
}
