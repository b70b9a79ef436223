#include "screens/main/ConversationWindow.h"

#include <QSet>

#include <algorithm>

void ConversationWindow::setContacts(const QList<ContactPtr>& contacts) {
    m_all.clear();
    m_numbers.clear();
    QSet<QString> seen;
    for (const ContactPtr& contact : contacts) {
        if (contact == nullptr) {
            continue;
        }
        const QString number = contact->formattedPhoneNumber();
        if (!seen.contains(number)) {
            seen.insert(number);
            m_all.append(contact);
            m_numbers.append(number);
        }
    }
    m_shown = std::min(int(m_all.size()), kPageSize);
}

void ConversationWindow::showMore() {
    m_shown = std::min(int(m_all.size()), m_shown + kPageSize);
}

int ConversationWindow::indexOf(const QString& formattedNumber) const {
    return int(m_numbers.indexOf(formattedNumber));
}

bool ConversationWindow::bringToFront(const ContactPtr& contact) {
    if (!contact) {
        return false;
    }
    const QString number = contact->formattedPhoneNumber();
    const int index = indexOf(number);
    if (index >= 0) {
        m_all.move(index, 0);
        m_numbers.move(index, 0);
        return false;
    }
    m_all.prepend(contact);
    m_numbers.prepend(number);
    ++m_shown;
    return true;
}

ContactPtr ConversationWindow::removeShownRow(int row) {
    if (row < 0 || row >= m_shown) {
        return nullptr;
    }
    ContactPtr removed = m_all.takeAt(row);
    m_numbers.removeAt(row);
    --m_shown;
    return removed;
}

bool ConversationWindow::removeConversation(const QString& formattedNumber) {
    const int index = indexOf(formattedNumber);
    if (index < 0) {
        return false;
    }
    m_all.removeAt(index);
    m_numbers.removeAt(index);
    m_shown = std::min(m_shown, int(m_all.size()));
    return true;
}
