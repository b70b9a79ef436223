#include "platform/AddressBook.h"

#include "platform/Folders.h"
#include "platform/UserDefaults.h"
#include "platform/VCardAddressBook.h"

namespace {
AddressBook::Factory& factory() {
    static AddressBook::Factory current;
    return current;
}
}  // namespace

QString AddressBook::fullName(const Person& person) {
    if (!person.firstName.isEmpty() && !person.lastName.isEmpty()) {
        return person.firstName + " " + person.lastName;
    }
    if (!person.firstName.isEmpty()) {
        return person.firstName;
    }
    return person.lastName.isEmpty() ? QString("") : person.lastName;
}

QString AddressBook::defaultPath() {
    const QString configured = UserDefaults::value("address_book").toString();
    return configured.isEmpty() ? Folders::documentsPath() + "/contacts.vcf" : configured;
}

std::shared_ptr<AddressBook> AddressBook::open() {
    if (factory()) {
        return factory()();
    }
    return std::make_shared<VCardAddressBook>(defaultPath());
}

void AddressBook::setFactory(Factory next) {
    factory() = std::move(next);
}
