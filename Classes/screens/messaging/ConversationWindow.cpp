/*
 * Keeps the whole ordered conversation list and a count of how many entries, from the front, are
 * on show. Entries are identified by formatted number, and the edits keep the count within the
 * list's size. The list grows on show by a page at a time.
 */
#include "screens/messaging/ConversationWindow.h"

#include <algorithm>

void ConversationWindow::setContacts(const QList<ContactPtr>& contacts) {
    m_all.clear();
    for (const ContactPtr& contact : contacts) {
        // Null entries are skipped, and of several with the same number the first one wins.
        if (contact && indexOf(contact->formattedPhoneNumber()) < 0) {
            m_all.append(contact);
        }
    }
    m_shown = std::min(int(m_all.size()), kPageSize);
}

void ConversationWindow::showMore() {
    m_shown = std::min(int(m_all.size()), m_shown + kPageSize);
}

int ConversationWindow::indexOf(const QString& formattedNumber) const {
    for (int i = 0; i < m_all.size(); ++i) {
        if (m_all.at(i)->formattedPhoneNumber() == formattedNumber) {
            return i;
        }
    }
    return -1;
}

bool ConversationWindow::bringToFront(const ContactPtr& contact) {
    if (!contact) {
        return false;
    }
    const int index = indexOf(contact->formattedPhoneNumber());
    if (index >= 0) {
        m_all.move(index, 0);
        return false;
    }
    m_all.prepend(contact);
    // The new entry takes a place of its own, so the rows already on show all stay.
    ++m_shown;
    return true;
}

ContactPtr ConversationWindow::removeShownRow(int row) {
    if (row < 0 || row >= m_shown) {
        return nullptr;
    }
    ContactPtr removed = m_all.takeAt(row);
    --m_shown;
    return removed;
}

bool ConversationWindow::removeConversation(const QString& formattedNumber) {
    const int index = indexOf(formattedNumber);
    if (index < 0) {
        return false;
    }
    m_all.removeAt(index);
    // The count drops only if the list got too short; otherwise the next hidden entry moves up.
    // removeShownRow instead always shows one row fewer.
    m_shown = std::min(m_shown, int(m_all.size()));
    return true;
}
