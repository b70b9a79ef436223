#include "platform/ui/KeyboardPanel.h"

#include <QLinearGradient>
#include <QPainter>

KeyboardPanel::KeyboardPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void KeyboardPanel::setReturnKeyTitle(const QString& title) {
    m_returnKeyTitle = title;
    update();
}

void KeyboardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(160, 166, 178));
    background.setColorAt(1, QColor(112, 118, 132));
    painter.fillRect(rect(), background);

    const QStringList rows = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const qreal rowHeight = height() / 4.0;
    const qreal keyWidth = width() / 10.0;
    QFont font = painter.font();
    font.setPixelSize(qMax(10, int(rowHeight * 0.45)));
    painter.setFont(font);
    auto key = [&](const QRectF& area, const QString& text, const QColor& face) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(face);
        painter.drawRoundedRect(area.adjusted(2, 4, -2, -4), 5, 5);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, text);
    };
    for (int row = 0; row < rows.size(); ++row) {
        const QString& letters = rows.at(row);
        const qreal left = (width() - letters.size() * keyWidth) / 2.0;
        for (int i = 0; i < letters.size(); ++i) {
            key(QRectF(left + i * keyWidth, row * rowHeight, keyWidth, rowHeight),
                letters.mid(i, 1), Qt::white);
        }
    }
    const qreal bottom = 3 * rowHeight;
    key(QRectF(0, bottom, keyWidth * 2, rowHeight), ".?123", QColor(190, 194, 202));
    key(QRectF(keyWidth * 2, bottom, keyWidth * 5.5, rowHeight), QString(), Qt::white);
    const QString returnTitle =
        m_returnKeyTitle.isEmpty() ? qtTrId("KeyboardReturn") : m_returnKeyTitle;
    key(QRectF(keyWidth * 7.5, bottom, keyWidth * 2.5, rowHeight), returnTitle,
        QColor(190, 194, 202));
}
