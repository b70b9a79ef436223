/*
 * Fills and lays out one contact row and forwards its selection. Setting a contact refreshes its
 * stored details first, then copies them into two labels and two icons. Selection hands the whole
 * cell to the delegate, which reads the contact back from it.
 */
#include "screens/contacts/ContactListCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "screens/contacts/ContactIcons.h"

ContactListCell::ContactListCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    m_contactName = new Label(contentView());
    QFont bold = MirvoFonts::boldCellFont();
    bold.setPixelSize(18);
    m_contactName->setFont(bold);
    m_phoneNumber = new Label(contentView());
    QFont small = MirvoFonts::miniCellFont();
    small.setPixelSize(13);
    m_phoneNumber->setFont(small);
    for (Label* label : {m_contactName, m_phoneNumber}) {
        label->setStyleSheet("background: transparent; color: black;");
        // Lets taps on the text pass through to the row beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_mirvoIcon = new ImageView(contentView());
    m_opIcon = new ImageView(contentView());
    setSelectionStyle(SelectionStyleNone);
}

void ContactListCell::setContact(const MirvoContactPtr& contact) {
    m_contact = contact;
    // With a null contact the labels and icons keep what they showed before.
    if (!contact) {
        return;
    }
    // Must come before the reads of hasMirvo() and providerID() below, or the icons could show old
    // values.
    contact->getProviderInfo();
    m_contactName->setText(contact->displayString());
    m_phoneNumber->setText(contact->phoneNumber());
    setMirvo(contact->hasMirvo() > 0);
    setProviderCode(contact->providerID());
}

void ContactListCell::setMirvo(bool mirvo) {
    m_mirvoIcon->setImage(ContactIcons::memberIcon(mirvo ? 1 : 0));
}

void ContactListCell::setProviderCode(int code) {
    m_opIcon->setImage(ContactIcons::providerIcon(code));
}

void ContactListCell::select() {
    setSelected(false);
    if (m_actionDelegate != nullptr) {
        m_actionDelegate->actionPerformed(this);
    }
}

void ContactListCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const int width = contentView()->width();
    // In a row 320 wide the text spans 15 to 215, the member icon 220 to 260 and the operator icon
    // 270 to 310, so nothing overlaps.
    m_contactName->setGeometry(15, 10, width - 120, 25);
    m_phoneNumber->setGeometry(15, 35, width - 120, 15);
    // Both icons keep their distance from the right edge.
    m_mirvoIcon->setGeometry(width - 100, 10, 40, 40);
    m_opIcon->setGeometry(width - 50, 10, 40, 40);
}
