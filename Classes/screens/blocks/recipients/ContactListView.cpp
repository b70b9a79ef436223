/*
 * Draws a map of contacts as boxed names with delete crosses, or as one count box when collapsed,
 * and turns touches on the crosses into removals. The map's key order ties everything together:
 * names, layout results and delete boxes are matched by index. placeCrosses() stores the boxes
 * that the hit tests read, and it runs again whenever the list is added to, replaced or painted in
 * full. Additions and removals are reported to the owner, if there is one.
 */
#include "screens/blocks/recipients/ContactListView.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/ui/MirvoDraw.h"
#include "screens/blocks/recipients/ContactListLayout.h"

namespace {
const MirvoDraw::Components kNameFill{205 / 255.0, 213 / 255.0, 253 / 255.0, 0.7};
const MirvoDraw::Components kNameStroke{55 / 255.0, 91 / 255.0, 249 / 255.0};
const MirvoDraw::Components kReducedFill{199 / 255.0, 251 / 255.0, 199 / 255.0, 0.7};
const MirvoDraw::Components kReducedStroke{75 / 255.0, 194 / 255.0, 29 / 255.0};
const MirvoDraw::Components kBlack{0, 0, 0, 1};
const MirvoDraw::Components kToGrey{0.6, 0.6, 0.6, 1};
}  // namespace

ContactListView::ContactListView(const QRect& frame, QWidget* parent)
    : QWidget(parent), m_viewFont("Helvetica") {
    m_viewFont.setPixelSize(15);
    if (!frame.isNull()) {
        setGeometry(frame);
    }
}

void ContactListView::addContact(const ContactPtr& contact) {
    if (!contact) {
        return;
    }
    // The map holds one contact per formatted number, so adding a number again replaces the
    // earlier contact.
    m_cList.insert(contact->formattedPhoneNumber(), contact);
    // Placing the crosses now, not at the next paint, lets a touch in between find them where they
    // will be drawn.
    placeCrosses();
    if (ContactListViewOwner* owner = m_parentCell.get()) {
        owner->contactsEdited();
    }
    repaintAll();
}

void ContactListView::setCList(const QMap<QString, ContactPtr>& list) {
    m_cList = list;
    placeCrosses();
    update();
}

void ContactListView::setReduced(bool reduced) {
    m_reduced = reduced;
    update();
}

QStringList ContactListView::names() const {
    QStringList names;
    // This runs in key order, the same as m_cList.keys(), and the pairing by index relies on that.
    // Contacts are used without a null check, so a list given to setCList() must hold none that
    // are null.
    for (const ContactPtr& contact : m_cList) {
        names << contact->displayString();
    }
    return names;
}

qreal ContactListView::viewHeight() const {
    return ContactListLayout::viewHeight(names(), m_viewFont);
}

void ContactListView::repaintAll() {
    update();
    if (ContactListViewOwner* owner = m_parentCell.get()) {
        owner->reloadAllTable();
    }
}

void ContactListView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With at most one contact the full drawing is used even when collapsed, whereas touches go by
    // the flag alone.
    if (m_reduced && m_cList.size() > 1) {
        drawReduced(&painter);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    const QFontMetricsF metrics(m_viewFont);
    // Names shift after a removal, so the boxes are computed again together with the positions
    // drawn here.
    const ContactListLayout::Result placed = placeCrosses();
    const QStringList numbers = m_cList.keys();
    for (int i = 0; i < placed.names.size(); ++i) {
        const ContactListLayout::Name& name = placed.names.at(i);
        // The baseline less the ascent is the text's top: 25 with an ascent of 14.3 gives 10.7,
        // cut to 10. placeCrosses() uses the same formula, which keeps cross and box aligned.
        const qreal top = std::trunc(name.baseline - metrics.ascent());
        // The box starts 5 before the name and ends 25 after it, which leaves 5 beyond the cross
        // at 10 to 20.
        MirvoDraw::drawRoundedRect(QRectF(name.x - 5, top, name.width + 30, metrics.height()),
                                   kNameFill, kNameStroke, &painter);
        drawCross(m_deleteRects.value(numbers.at(i)).rect(), &painter);
        MirvoDraw::drawString(name.text, kBlack, m_viewFont, QPointF(name.x, name.baseline),
                              &painter);
    }
    MirvoDraw::drawString(qtTrId("To:"), kToGrey, m_viewFont, QPointF(10, 25), &painter);
    if (m_selectedCrossRect) {
        // The pressed cross gets a box of 16 x 16, drawn last so that it lies over the cross.
        const QRectF box = m_selectedCrossRect->rect().adjusted(-3, -3, 3, 3);
        MirvoDraw::drawRoundedRect(box, kNameStroke, kNameStroke, &painter);
    }
}

ContactListLayout::Result ContactListView::placeCrosses() {
    const QFontMetricsF metrics(m_viewFont);
    const ContactListLayout::Result placed = ContactListLayout::layout(names(), m_viewFont);
    const QStringList numbers = m_cList.keys();
    // Starting empty drops the boxes of numbers that have left the map.
    m_deleteRects.clear();
    for (int i = 0; i < placed.names.size(); ++i) {
        const ContactListLayout::Name& name = placed.names.at(i);
        const qreal top = std::trunc(name.baseline - metrics.ascent());
        // The cross is centred in the line's height: with a height of 18 it starts 4 below the
        // top.
        m_deleteRects.insert(numbers.at(i), CrossRect(name.x + name.width + 10,
                                                      top + (metrics.height() - 10) / 2, 10, 10));
    }
    return placed;
}

void ContactListView::drawCross(const QRectF& box, QPainter* painter) {
    // Two diagonals in the outline colour.
    painter->save();
    // The caller goes on drawing with this painter, so the pen is changed only between save() and
    // restore().
    painter->setPen(QPen(MirvoDraw::colorFromComponents(kNameStroke), 1.5));
    painter->drawLine(box.topLeft(), box.bottomRight());
    painter->drawLine(box.topRight(), box.bottomLeft());
    painter->restore();
}

void ContactListView::drawReduced(QPainter* painter) {
    painter->fillRect(rect(), Qt::white);
    const QFontMetricsF metrics(m_viewFont);
    const QString text = qtTrId("ContactsNo").arg(m_cList.size());
    const qreal top = std::trunc(25 - metrics.ascent());
    MirvoDraw::drawRoundedRect(
        QRectF(30, top, metrics.horizontalAdvance(text) + 10, metrics.height()), kReducedFill,
        kReducedStroke, painter);
    MirvoDraw::drawString(text, kBlack, m_viewFont, QPointF(35, 25), painter);
    MirvoDraw::drawString(qtTrId("To:"), kToGrey, m_viewFont, QPointF(10, 25), painter);
}

QString ContactListView::crossAt(const QPointF& point) const {
    // Two crosses are at least 27 apart vertically or 34 horizontally, more than twice the touch
    // reach of 10. At most one can match, so the hash's lack of order does not matter.
    for (auto it = m_deleteRects.constBegin(); it != m_deleteRects.constEnd(); ++it) {
        if (m_cList.contains(it.key()) && it.value().containsPoint(point)) {
            return it.key();
        }
    }
    return QString();
}

void ContactListView::touchBegan(const QPointF& point) {
    if (m_reduced) {
        if (ContactListViewOwner* owner = m_parentCell.get()) {
            owner->enlargeCell();
            owner->requestFocus();
        }
        return;
    }
    const QString number = crossAt(point);
    if (number.isEmpty()) {
        m_selectedCrossRect.reset();
    } else {
        m_selectedCrossRect = m_deleteRects.value(number);
    }
    update();
}

void ContactListView::touchEnded(const QPointF& point) {
    // Done before the early returns, so no path leaves a cross highlighted after the touch.
    m_selectedCrossRect.reset();
    if (m_reduced) {
        if (ContactListViewOwner* owner = m_parentCell.get()) {
            owner->enlargeCell();
            owner->requestFocus();
        }
        return;
    }
    // Only the point of release counts: pressing one cross and letting go on another removes the
    // second one's contact.
    const QString number = crossAt(point);
    if (number.isEmpty()) {
        update();
        return;
    }
    // The contact is out of the map before the owner hears of it, so an owner that reads cList()
    // sees the shortened list.
    const ContactPtr contact = m_cList.take(number);
    m_deleteRects.remove(number);
    if (ContactListViewOwner* owner = m_parentCell.get()) {
        owner->removeContact(contact);
    }
    repaintAll();
}

void ContactListView::mousePressEvent(QMouseEvent* event) {
    touchBegan(event->position());
}

void ContactListView::mouseReleaseEvent(QMouseEvent* event) {
    touchEnded(event->position());
}
