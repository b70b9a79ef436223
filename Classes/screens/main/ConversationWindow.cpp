/*
 * Keeps an ordered list of contacts without repeated numbers, and in m_shown how many of them,
 * counted from the front, are visible. m_all and m_numbers run in parallel, so each insertion,
 * move and removal is made in both at the same index. Contacts arrive at once through setContacts
 * or in portions from a source read by fill, which is asked for one entry beyond the shown rows so
 * that hasMore can answer.
 */
#include "screens/main/ConversationWindow.h"

#include <QSet>

#include <algorithm>

void ConversationWindow::setSource(Source source) {
    m_all.clear();
    m_numbers.clear();
    m_source = std::move(source);
    // With pages of 20 this asks for 21 entries; the last is not shown but makes hasMore true.
    fill(kPageSize + 1);
    m_shown = std::min(int(m_all.size()), kPageSize);
}

void ConversationWindow::fill(int count) {
    while (m_source && m_all.size() < count) {
        // Only the missing number is requested. Null or repeated entries are dropped, so the loop
        // asks again: with 19 of 21 present it requests 2, and if one of those is a repeat, 1
        // more.
        const QList<ContactPtr> more = m_source(count - int(m_all.size()));
        if (more.isEmpty()) {
            // An empty answer marks the end. Dropping the source stops further reading and makes
            // isComplete true.
            m_source = {};
            break;
        }
        for (const ContactPtr& contact : more) {
            // One brought to the front before it was read is listed already.
            const QString number = contact ? contact->formattedPhoneNumber() : QString();
            if (contact != nullptr && indexOf(number) < 0) {
                m_all.append(contact);
                m_numbers.append(number);
            }
        }
    }
}

void ConversationWindow::setContacts(const QList<ContactPtr>& contacts) {
    m_source = {};
    m_all.clear();
    m_numbers.clear();
    // The set spares a search through the whole list for each contact. Of several contacts with
    // one number, the first is kept.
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
    // With 20 shown this reads up to 41 and then shows 40; if there are only 33, all 33 are shown
    // and hasMore turns false.
    fill(m_shown + kPageSize + 1);
    m_shown = std::min(int(m_all.size()), m_shown + kPageSize);
}

int ConversationWindow::indexOf(const QString& formattedNumber) const {
    return int(m_numbers.indexOf(formattedNumber));
}

bool ConversationWindow::bringToFront(const ContactPtr& contact, bool unread) {
    if (!contact) {
        return false;
    }
    const QString number = contact->formattedPhoneNumber();
    const int index = indexOf(number);
    if (index >= 0) {
        // The entry keeps its earlier contact object; the one passed in is not stored.
        m_all.move(index, 0);
        m_numbers.move(index, 0);
        return false;
    }
    m_all.prepend(contact);
    m_numbers.prepend(number);
    if (unread) {
        // As if moved from beyond the shown rows.
        return false;
    }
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
    // Reads ahead only: after a removal from 20 rows, 19 stay shown and the next conversation
    // waits for showMore.
    fill(m_shown + 1);
    return removed;
}

bool ConversationWindow::removeConversation(const QString& formattedNumber) {
    const int index = indexOf(formattedNumber);
    if (index < 0) {
        return false;
    }
    m_all.removeAt(index);
    m_numbers.removeAt(index);
    // m_shown still holds the old count here. With 20 shown of 25, 24 remain and 20 stay shown;
    // with 20 of 20 and nothing left to read, it drops to 19.
    fill(m_shown + 1);
    m_shown = std::min(m_shown, int(m_all.size()));
    return true;
}
