/*
 * Measures a shortened name once, then paints it between two 15-wide caps over a body image as
 * wide as the text. The current look supplies the three images and the text colour, and setting
 * one schedules a repaint. A release without a move before it goes to the parent container, which
 * settles the selection and calls setSelected() back on its balloons.
 */
#include "screens/blocks/recipients/ContactBalloon.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/Folders.h"
#include "platform/ui/MirvoDraw.h"
#include "platform/ui/MirvoFonts.h"
#include "screens/blocks/recipients/BalloonFlowLayout.h"
#include "screens/blocks/recipients/ContactListContainer.h"

namespace {
QImage bundleImage(const QString& name) {
    return QImage(Folders::pathForResource(name, "png"));
}
}  // namespace

ContactBalloon::ContactBalloon(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(BalloonFlowLayout::balloonText(text)) {
    const QFontMetricsF metrics(balloonFont());
    m_nameSize = QSizeF(metrics.horizontalAdvance(m_text), metrics.height());
    setLook(Look::Unselected);
    resize(viewSize());
}

// A null contact still gives a balloon: its text is empty, so only the two caps remain, 30 wide.
ContactBalloon::ContactBalloon(const ContactPtr& contact, QWidget* parent)
    : ContactBalloon(contact ? contact->displayString() : QString(""), parent) {
    m_contact = contact;
}

ContactBalloon* ContactBalloon::withText(const QString& text, QWidget* parent) {
    auto* balloon = new ContactBalloon(text, parent);
    balloon->m_selectable = false;
    return balloon;
}

ContactBalloon* ContactBalloon::reducedBalloonWithText(const QString& text, QWidget* parent) {
    auto* balloon = new ContactBalloon(text, parent);
    balloon->setReduced(true);
    return balloon;
}

const QFont& ContactBalloon::balloonFont() {
    return MirvoFonts::defaultBalloonFont();
}

QSize ContactBalloon::viewSize() const {
    // A text 41.2 wide gives 42 + 30 = 72. paintEvent() rounds up the same way, so the right cap
    // ends exactly at the widget's edge.
    return QSize(int(std::ceil(m_nameSize.width())) + 30, 30);
}

void ContactBalloon::setLook(Look look) {
    // The rows must keep the order of Look's enumerators, because the enum value is the index; the
    // columns are left cap, right cap and body.
    static const char* names[3][3] = {
        {"c_left_unsel", "c_right_unsel", "unsel_bg"},
        {"c_left_sel", "c_right_sel", "sel_bg"},
        {"c_left_reduced", "c_right_reduced", "reduced_bg"},
    };
    const int index = int(look);
    m_left = bundleImage(names[index][0]);
    m_right = bundleImage(names[index][1]);
    m_body = bundleImage(names[index][2]);
    m_textColor = look == Look::Selected ? QColor(Qt::white) : QColor(Qt::black);
    update();
}

void ContactBalloon::setSelected(bool selected) {
    if (selected == m_selected) {
        // The container passes true to a tapped balloon even if it is already selected, and this
        // branch turns that second tap into an unselect. A repeated false leaves the look alone.
        if (m_selected) {
            m_selected = false;
            setLook(Look::Unselected);
        }
        return;
    }
    m_selected = selected;
    setLook(selected ? Look::Selected : Look::Unselected);
}

void ContactBalloon::setReduced(bool reduced) {
    m_reduced = reduced;
    if (reduced) {
        setLook(Look::Reduced);
    }
}

void ContactBalloon::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal width = std::ceil(m_nameSize.width());
    MirvoDraw::drawImage(m_left, QRectF(0, 0, 15, 30), &painter);
    MirvoDraw::drawImage(m_body, QRectF(15, 0, width, 30), &painter);
    MirvoDraw::drawImage(m_right, QRectF(15 + width, 0, 15, 30), &painter);
    MirvoDraw::drawString(m_text,
                          {m_textColor.redF(), m_textColor.greenF(), m_textColor.blueF(), 1},
                          balloonFont(), QPointF(15, 20), &painter);
}

void ContactBalloon::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves arrive only while a button is held, so one move marks the
    // gesture as a drag and its release selects nothing.
    m_scrolling = true;
    QWidget::mouseMoveEvent(event);
}

void ContactBalloon::mouseReleaseEvent(QMouseEvent* event) {
    auto* container = qobject_cast<ContactListContainer*>(parentWidget());
    if (!m_scrolling && m_selectable && container && container->parentCell()) {
        container->selectBalloon(this);
        // selectBalloon() may have called into the owner, so the owner is fetched again here.
        if (RecipientFieldOwner* owner = container->parentCell()) {
            owner->requestFocus();
        }
    }
    m_scrolling = false;
    // An ignored release would travel on to the container, which takes it as a tap on itself when
    // collapsed.
    event->accept();
}
