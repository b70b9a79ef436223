/*
 * Expands one address book person into one contact per phone number, in the order of the phones,
 * for two contact types. The contacts of a person share the name and record id and differ in the
 * number. mirvoContacts and contacts take the same steps, so a change to one usually belongs in
 * the other.
 */
#include "screens/contacts/PersonNumbers.h"

// Has no fallback to the organisation or a number, unlike PeopleIndex::shownName.
QString PersonNumbers::name(const AddressBook::Person& person) {
    return AddressBook::fullName(person);
}

// Only blanks go, other characters stay: "12 3-4 (5)" becomes "123-4(5)".
QString PersonNumbers::withoutBlanks(const QString& number) {
    QString out;
    out.reserve(number.size());
    for (const QChar c : number) {
        // Blanks of every kind: address books often hold non-breaking and narrow spaces.
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007)) {
            out.append(c);
        }
    }
    return out;
}

QList<MirvoContactPtr> PersonNumbers::mirvoContacts(const AddressBook::Person& person) {
    QList<MirvoContactPtr> contacts;
    const QString shown = name(person);
    for (const AddressBook::Phone& phone : person.phones) {
        auto contact = MirvoContact::create();
        contact->setPhoneNumber(withoutBlanks(phone.value));
        contact->setScreenName(shown);
        contact->setRecordID(person.recordId);
        contacts.append(contact);
    }
    return contacts;
}

QList<std::shared_ptr<Contact>> PersonNumbers::contacts(const AddressBook::Person& person) {
    QList<std::shared_ptr<Contact>> contacts;
    const QString shown = name(person);
    for (const AddressBook::Phone& phone : person.phones) {
        auto contact = Contact::create();
        contact->setPhoneNumber(withoutBlanks(phone.value));
        contact->setScreenName(shown);
        contact->setRecordID(person.recordId);
        contacts.append(contact);
    }
    return contacts;
}
