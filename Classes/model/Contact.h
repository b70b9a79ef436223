#pragma once

#include <QList>

#include "model/ContactLike.h"
#include "platform/AddressBook.h"

// The older, smaller contact that the URL handler, the invite picker and the notification
// settings make. It has no Twitter case and no names of its own, judges country 39 against a
// fixed prefix table, and looks its provider and address-book name up at every call.
class Contact : public ContactLike {
public:
    Contact() : ContactLike(0, 0) {}

    static std::shared_ptr<Contact> create() { return std::make_shared<Contact>(); }
    static std::shared_ptr<Contact> create(const QString& number,
                                           const QString& screenName = QString());

    void fillWithABRecordInfo() override;

    static bool isValidPrefix(int prefix);
    // Replaces the table by the setting "prefix_list"; an absent setting leaves it.
    static void initPrefixList();
    static std::shared_ptr<AddressBook> getAddressBook();
    static std::shared_ptr<Contact> testContact();
    static QString nameFromABRecord(const AddressBook::Person& person);

    // Puts the built-in table back and forgets the address-book handle (tests).
    static void resetClassState();

protected:
    bool knowsPrefix(const QString& prefix) const override;
};
