#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "model/ContactLike.h"

// The conversations of the list, newest first, and how many of them are shown: the first 20,
// then 20 more at each request. A conversation is one formatted number: it is never listed
// twice, and a new message moves it to the front wherever it stood.
class ConversationWindow {
public:
    static constexpr int kPageSize = 20;

    // Gives up to count more conversations, in the list's order; none at its end.
    using Source = std::function<QList<ContactPtr>(int count)>;

    // Replaces every conversation and shows the first page.
    void setContacts(const QList<ContactPtr>& contacts);
    // Replaces every conversation with those the source gives, read only as far as the shown
    // rows need (and one more, to know whether there are more).
    void setSource(Source source);
    // Whether every conversation has been read.
    bool isComplete() const { return !m_source; }

    // The conversations read so far.
    const QList<ContactPtr>& allContacts() const { return m_all; }
    // The rows shown: the first shownCount() conversations.
    QList<ContactPtr> shownContacts() const { return m_all.mid(0, m_shown); }
    int shownCount() const { return m_shown; }
    int totalCount() const { return int(m_all.size()); }
    bool hasMore() const { return m_shown < m_all.size(); }

    // Shows 20 more, or all that are left.
    void showMore();

    // Where the conversation of the number stands among all, or -1.
    int indexOf(const QString& formattedNumber) const;

    // A message for the contact's conversation: an existing one moves to the front with as many
    // rows shown as before; a new one is put in front with one row more. unread says that the
    // conversation exists among those not read yet. Returns whether the conversation was new.
    bool bringToFront(const ContactPtr& contact, bool unread = false);

    // The row's conversation is removed, with one row fewer shown.
    ContactPtr removeShownRow(int row);
    // The conversation has no messages left: it goes, and the one after the shown rows moves
    // up so that as many rows stay shown. False when it was not listed.
    bool removeConversation(const QString& formattedNumber);

private:
    // Reads from the source until count conversations are there, or it has no more.
    void fill(int count);

    Source m_source;
    // Each entry's formatted number, read once: the list may hold thousands.
    QList<ContactPtr> m_all;
    QStringList m_numbers;
    int m_shown = 0;
};
