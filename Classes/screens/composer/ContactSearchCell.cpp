/*
 * Draws one contact of the search list with two labels over a painted background. The constructor
 * and setContact fill the labels, and both end in setHighlighted, which sets their colour and asks
 * for a repaint.
 */
#include "screens/composer/ContactSearchCell.h"

#include <QLabel>
#include <QPainter>

#include "platform/Folders.h"
#include "platform/ui/MirvoFonts.h"

namespace {
QLabel* rowLabel(const QString& text, const QFont& font, const QRect& frame, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // names come from the address book
    label->setText(text);
    label->setFont(font);
    label->setGeometry(frame);
    // Touches pass through the labels to the row, which would otherwise not receive those that
    // land on the text.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
}  // namespace

// The contact must not be null, as its name and number are read at once; the same holds for
// setContact. The labels cover y 2 to 21 and 22 to 41, inside the row height of 44.
ContactSearchCell::ContactSearchCell(const MirvoContactPtr& contact, bool isFirst, QWidget* parent)
    : TableViewCell(StyleDefault, kReuseIdentifier, parent),
      m_contact(contact),
      m_isFirst(isFirst) {
    m_nameLbl = rowLabel(contact->screenName(), MirvoFonts::boldCellFont(), QRect(20, 2, 200, 20),
                         contentView());
    m_phoneLbl = rowLabel(contact->phoneNumber(), MirvoFonts::miniCellFont(),
                          QRect(20, 22, 200, 20), contentView());
    setSelectionStyle(SelectionStyleNone);
    setFocusPolicy(Qt::NoFocus);
    setHighlighted(false);
}

void ContactSearchCell::setContact(const MirvoContactPtr& contact, bool isFirst) {
    m_contact = contact;
    m_isFirst = isFirst;
    m_nameLbl->setText(contact->screenName());
    m_phoneLbl->setText(contact->phoneNumber());
    // A reused cell may still be highlighted from its last contact. This clears that and repaints,
    // which also brings the first-row background up to date.
    setHighlighted(false);
}

void ContactSearchCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    for (QLabel* label : {m_nameLbl, m_phoneLbl}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, highlighted ? Qt::white : Qt::black);
        label->setPalette(palette);
    }
    update();
}

void ContactSearchCell::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The highlight wins over the first-row image.
    if (m_highlighted) {
        painter.fillRect(rect(), QColor(5, 140, 245));
    } else if (m_isFirst) {
        painter.drawImage(rect(), QImage(Folders::pathForResource("first_row_bg", "png")));
    }
    painter.setPen(QColor(224, 224, 224));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
