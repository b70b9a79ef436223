#pragma once

#include <QList>
#include <QString>

#include "model/Contact.h"
#include "model/MirvoContact.h"
#include "platform/AddressBook.h"

// A person of the address book as the contact lists take it: one contact per phone number, in
// the person's order, with the number's blanks removed and the person's name as screen name.
class PersonNumbers {
public:
    // "first last", the blank only when both exist; the one present otherwise.
    static QString name(const AddressBook::Person& person);
    // The number without blanks, tabs or non-breaking spaces.
    static QString withoutBlanks(const QString& number);
    static QList<MirvoContactPtr> mirvoContacts(const AddressBook::Person& person);
    static QList<std::shared_ptr<Contact>> contacts(const AddressBook::Person& person);
};
