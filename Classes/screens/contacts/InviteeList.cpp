/*
 * Keeps contacts in a list and, beside it, a hash from formatted number to list position; both
 * change together, so a position in the hash fits the list.
 */
#include "screens/contacts/InviteeList.h"

void InviteeList::insert(const ContactPtr& contact) {
    if (!contact) {
        return;
    }
    const QString number = contact->formattedPhoneNumber();
    const auto found = m_byNumber.constFind(number);
    if (found != m_byNumber.constEnd()) {
        m_contacts[found.value()] = contact;
        return;
    }
    m_byNumber.insert(number, int(m_contacts.size()));
    m_contacts.append(contact);
}

bool InviteeList::remove(const QString& formattedNumber) {
    const auto found = m_byNumber.constFind(formattedNumber);
    if (found == m_byNumber.constEnd()) {
        return false;
    }
    m_contacts.removeAt(found.value());
    // Removal moves later contacts down, so the positions are rebuilt: with index 1 of three gone,
    // the contact at 2 is now at 1.
    m_byNumber.clear();
    for (int i = 0; i < m_contacts.size(); ++i) {
        m_byNumber.insert(m_contacts[i]->formattedPhoneNumber(), i);
    }
    return true;
}

void InviteeList::clear() {
    m_contacts.clear();
    m_byNumber.clear();
}
