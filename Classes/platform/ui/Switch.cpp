/*
 * Draws a two-state button whose state is the checked flag of QAbstractButton, with no copy of its
 * own. A tap turns the flag over and comes out as valueChanged, while setOn changes it in silence.
 * paintEvent reads the flag and draws the track, the word and then the thumb.
 */
#include "platform/ui/Switch.h"

#include <QPainter>
#include <QSignalBlocker>

Switch::Switch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this](bool on) { emit valueChanged(on); });
}

void Switch::setOn(bool on, bool) {
    // Blocks all signals of the switch until the method returns, so toggled is not heard either.
    const QSignalBlocker quiet(this);
    setChecked(on);
    update();
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the one-pixel outline inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(isOn() ? QColor(0, 110, 230) : QColor(238, 238, 238));
    painter.drawRoundedRect(frame, 6, 6);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    // At 94 wide the frame is 93: the thumb takes about 39 and the word is centred in the other
    // 54.
    const qreal knob = frame.width() * 0.42;
    const QRectF text =
        isOn() ? QRectF(frame.left(), frame.top(), frame.width() - knob, frame.height())
               : QRectF(frame.left() + knob, frame.top(), frame.width() - knob, frame.height());
    painter.setPen(isOn() ? Qt::white : QColor(120, 120, 120));
    painter.drawText(text, Qt::AlignCenter, isOn() ? qtTrId("SwitchOn") : qtTrId("SwitchOff"));
    const QRectF thumb = isOn() ? QRectF(frame.right() - knob, frame.top(), knob, frame.height())
                                : QRectF(frame.left(), frame.top(), knob, frame.height());
    QLinearGradient face(thumb.topLeft(), thumb.bottomLeft());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(205, 205, 205));
    painter.setPen(QColor(140, 140, 140));
    painter.setBrush(face);
    painter.drawRoundedRect(thumb, 6, 6);
}
