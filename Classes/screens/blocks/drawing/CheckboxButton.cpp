/*
 * Paints a checkbox from one of two images and flips it on a left click released inside. Changes
 * of state go through setChecked, which swaps the image and emits the signal along with it.
 */
#include "screens/blocks/drawing/CheckboxButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/ImageView.h"

CheckboxButton::CheckboxButton(const QRect& frame, QWidget* parent) : QWidget(parent) {
    // A null frame, with width and height 0, leaves the geometry as it is.
    if (!frame.isNull()) {
        setGeometry(frame);
    }
    setImage("check0.png");
}

void CheckboxButton::setImage(const QString& name) {
    m_imageName = name;
    m_image = ImageView::imageNamed(name);
    update();
}

void CheckboxButton::setChecked(bool checked) {
    // Setting the current value again repaints nothing and emits nothing, so listeners hear only
    // real changes.
    if (checked == m_checked) {
        return;
    }
    m_checked = checked;
    setImage(QString("check%1.png").arg(checked ? 1 : 0));
    emit checkedChanged(checked);
}

void CheckboxButton::checkButton() {
    setChecked(!m_checked);
}

void CheckboxButton::checkboxTouched(CheckboxButton* sender) {
    if (sender) {
        sender->checkButton();
    }
}

void CheckboxButton::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    // The largest size that fits with the image's proportions, then centred: a 20 x 20 image in a
    // 40 x 30 widget is drawn 30 x 30 at (5, 0).
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawPixmap(QRect(origin, size), m_image);
}

void CheckboxButton::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void CheckboxButton::mouseReleaseEvent(QMouseEvent* event) {
    // Touch-up-inside only.
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && event->button() == Qt::LeftButton && inside) {
        checkButton();
    }
    // Cleared on every release, so each flip needs a left press of its own.
    m_pressed = false;
}
