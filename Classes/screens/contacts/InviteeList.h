#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/ContactLike.h"

// The invitees by formatted number, in the order they were added. The same number again
// replaces the invitee in its place.
class InviteeList {
public:
    void insert(const ContactPtr& contact);
    // False when no invitee has the number.
    bool remove(const QString& formattedNumber);
    bool contains(const QString& formattedNumber) const {
        return m_byNumber.contains(formattedNumber);
    }
    const QList<ContactPtr>& contacts() const { return m_contacts; }
    int size() const { return int(m_contacts.size()); }
    bool isEmpty() const { return m_contacts.isEmpty(); }
    void clear();

private:
    QList<ContactPtr> m_contacts;
    QHash<QString, int> m_byNumber;
};
