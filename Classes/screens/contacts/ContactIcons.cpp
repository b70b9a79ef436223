/*
 * Picks a row's icon by building a file name from a number, and draws a badge when no such image
 * loads. The membership icon always yields a picture, while the operator icon can be null.
 */
#include "screens/contacts/ContactIcons.h"

#include <QPainter>

#include "platform/ui/ImageView.h"

namespace {
// Drawn once: a small round badge, green for a member, grey otherwise, or a blue dot with the
// operator's number.
QPixmap badge(const QColor& color, const QString& text) {
    QPixmap pixmap(40, 40);
    // A new pixmap has undefined contents, so it is cleared before the circle is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    // The circle is centred: 8 + 24 + 8 fills the 40 pixels.
    painter.drawEllipse(QRectF(8, 8, 24, 24));
    if (!text.isEmpty()) {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(8, 8, 24, 24), Qt::AlignCenter, text);
    }
    return pixmap;
}
}  // namespace

QPixmap ContactIcons::memberIcon(int hasMirvo) {
    // Any positive value counts as a member: 3 gives "mirvo_icon_1.png", while 0 and -1 give
    // "mirvo_icon_0.png".
    const int flag = hasMirvo > 0 ? 1 : 0;
    const QPixmap image = ImageView::imageNamed(QString("mirvo_icon_%1.png").arg(flag));
    if (!image.isNull()) {
        return image;
    }
    return badge(flag ? QColor(61, 134, 25) : QColor(190, 190, 190), QString());
}

QPixmap ContactIcons::providerIcon(int providerId) {
    if (providerId < 1) {
        return {};
    }
    const QPixmap image = ImageView::imageNamed(QString("op_icon_%1.png").arg(providerId));
    if (!image.isNull()) {
        return image;
    }
    return badge(QColor(47, 111, 214), QString::number(providerId));
}
