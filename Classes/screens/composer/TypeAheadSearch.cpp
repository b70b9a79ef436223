/*
 * Filters typed text and flattens the people found into a list of contacts, keeping no state
 * between calls.
 */
#include "screens/composer/TypeAheadSearch.h"

bool TypeAheadSearch::searchesByName(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.at(0);
    // Compared by range, not with isDigit(), so digits of other scripts still search by name.
    return !(first >= u'0' && first <= u'9') && first != u'+';
}

QString TypeAheadSearch::displayName(const AddressBook::Person& person) {
    QString name = AddressBook::fullName(person);
    if (!person.organization.isEmpty()) {
        name += QString(" (%1)").arg(person.organization);
    }
    return name;
}

QList<MirvoContactPtr> TypeAheadSearch::contactsMatching(const AddressBook& book,
                                                         const QString& text) {
    QList<MirvoContactPtr> contacts;
    for (const AddressBook::Person& person : book.peopleMatchingName(text)) {
        if (person.phones.isEmpty()) {
            continue;
        }
        const QString name = displayName(person);
        for (const AddressBook::Phone& phone : person.phones) {
            QString number = phone.value;
            // Only the plain space goes: "12 34-5" becomes "1234-5", so hyphens and brackets stay.
            number.remove(u' ');
            contacts.append(MirvoContact::create(number, name));
        }
    }
    return contacts;
}
