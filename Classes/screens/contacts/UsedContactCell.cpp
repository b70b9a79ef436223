/*
 * Shows one contact as a table row and turns a tap or a switch change into adding or removing it
 * through the parent list. The labels exist from the start, while the switch or the icons are
 * built at the first layout, so the mode must be set before then. In tap mode the pick waits for
 * the list's delay, adds the contact and leads back to the composer; in switch mode a change acts
 * at once.
 */
#include "screens/contacts/UsedContactCell.h"

#include <QPointer>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/Switch.h"
#include "screens/contacts/ContactIcons.h"
#include "screens/contacts/ContactPickList.h"
#include "screens/contacts/ContactPickerOwner.h"

UsedContactCell::UsedContactCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    m_nameLbl = new Label(contentView());
    m_nameLbl->setFont(MirvoFonts::boldCellFont());
    m_numberLbl = new Label(contentView());
    m_numberLbl->setFont(MirvoFonts::miniCellFont());
    for (Label* label : {m_nameLbl, m_numberLbl}) {
        label->setStyleSheet("background: transparent; color: black;");
        // The labels let the mouse through, so a touch on the text reaches the row beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setSelectionStyle(SelectionStyleNone);
}

void UsedContactCell::setContact(const ContactPtr& contact) {
    m_contact = contact;
    showTexts();
}

void UsedContactCell::showTexts() {
    if (!m_contact) {
        return;
    }
    const QString name = m_contact->displayString();
    const QString number = m_contact->phoneNumber();
    m_nameLbl->setText(m_showName ? name : number);
    m_numberLbl->setText(m_showName ? number : name);
    // The icons are null before the first layout and in switch mode. Both are created together, so
    // one check covers the pair.
    if (m_mirvoIcon != nullptr) {
        m_mirvoIcon->setImage(ContactIcons::memberIcon(m_contact->hasMirvo()));
        m_providerIcon->setImage(ContactIcons::providerIcon(m_contact->providerID()));
    }
}

void UsedContactCell::setChecked(bool checked) {
    m_checked = checked;
    if (m_selectSwitch != nullptr) {
        m_selectSwitch->setOn(checked);
    }
}

void UsedContactCell::firstLayout() {
    m_cellInit = false;
    if (m_useSwitches) {
        m_selectSwitch = new Switch(contentView());
        m_selectSwitch->setObjectName("selectSwitch");
        // Set before the connection is made, so that the initial state cannot run
        // selectPhoneNumber.
        m_selectSwitch->setOn(m_checked);
        connect(m_selectSwitch, &Switch::valueChanged, this, [this](bool) { selectPhoneNumber(); });
        m_selectSwitch->show();
    } else {
        m_mirvoIcon = new ImageView(contentView());
        m_providerIcon = new ImageView(contentView());
        m_mirvoIcon->show();
        m_providerIcon->show();
    }
    showTexts();
}

void UsedContactCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    if (m_cellInit) {
        firstLayout();
    }
    // The width of the list's orientation; the icons keep their distance from the right edge.
    const int w = m_parentList != nullptr && m_parentList->isLandscape() ? 480 : 320;
    // With a content view 320 wide or less the icons start at 220 and 265 and the switch at 220;
    // at 480 they start at 380, 425 and 380.
    const int right = std::max(w, contentView()->width());
    m_nameLbl->setGeometry(20, 0, w - 85, 30);
    m_numberLbl->setGeometry(20, 20, w - 85, 30);
    if (m_selectSwitch != nullptr) {
        m_selectSwitch->setGeometry(right - 100, 12, 94, 27);
    }
    if (m_mirvoIcon != nullptr) {
        m_mirvoIcon->setGeometry(right - 100, 4, 40, 40);
        m_providerIcon->setGeometry(right - 55, 4, 40, 40);
    }
}

void UsedContactCell::touchEnded() {
    if (m_useSwitches || m_parentList == nullptr) {
        return;
    }
    // The cell may be deleted during the delay, for instance by a table reload; the guarded
    // pointer then turns the pick into nothing.
    QPointer<UsedContactCell> self(this);
    m_parentList->schedulePick(kPickDelayMs, [self]() {
        if (self) {
            self->selectPhoneNumber();
        }
    });
}

void UsedContactCell::selectPhoneNumber() {
    ContactPickList* list = m_parentList;
    if (list == nullptr) {
        return;
    }
    if (m_useSwitches) {
        // The switch's own value is not read here: the flag flips with each change, so it must
        // start out equal to the switch, as firstLayout and setChecked arrange.
        m_checked = !m_checked;
        contactAction(m_checked);
        return;
    }
    // Without switches contactAction also calls the list's backToAllContacts, so the contact is
    // added and the list left before the composer is asked for.
    contactAction(true);
    if (ContactPickerOwner* owner = list->parentManager()) {
        owner->backToMessageComposer();
    }
}

void UsedContactCell::contactAction(bool added) {
    ContactPickList* list = m_parentList;
    if (list == nullptr || !m_contact) {
        return;
    }
    const ContactPtr contact = m_contact;
    if (added) {
        list->addContact(contact);
    } else {
        list->removeContact(contact);
    }
    if (!m_useSwitches) {
        list->backToAllContacts();
    }
}
