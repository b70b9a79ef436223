/*
 * Supplies ContactLike with a prefix check and an address-book lookup, both resting on one
 * process-wide state. Its prefix table starts from MirvoContact's built-in list and can be
 * replaced from the settings; its address-book handle is opened at first need. The number
 * validation in ContactLike reaches the table through knowsPrefix.
 */
#include "model/Contact.h"

#include "model/MirvoContact.h"
#include "model/TextValue.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
struct ClassState {
    QList<int> prefixes;
    std::shared_ptr<AddressBook> addressBook;
};

QList<int> builtInTable() {
    QList<int> table;
    for (const QString& prefix : MirvoContact::builtInPrefixes()) {
        table.append(intValue(prefix));
    }
    return table;
}

// Built on the first call, so it does not depend on the order in which other files' statics are
// initialised.
ClassState& state() {
    static ClassState current{builtInTable(), nullptr};
    return current;
}
}  // namespace

std::shared_ptr<Contact> Contact::create(const QString& number, const QString& screenName) {
    auto contact = std::make_shared<Contact>();
    contact->setPhoneNumber(number);
    if (!screenName.isNull()) {
        contact->setScreenName(screenName);
    }
    return contact;
}

void Contact::fillWithABRecordInfo() {
    // Record ids start at 1 here; a new contact has 0 and keeps its name.
    if (m_recordID < 1) {
        return;
    }
    const std::shared_ptr<AddressBook> book = getAddressBook();
    const std::optional<AddressBook::Person> person =
        book ? book->personWithRecordId(m_recordID) : std::nullopt;
    if (person) {
        setScreenName(nameFromABRecord(*person));
    }
}

bool Contact::knowsPrefix(const QString& prefix) const {
    return isValidPrefix(intValue(prefix));
}

bool Contact::isValidPrefix(int prefix) {
    return state().prefixes.contains(prefix);
}

void Contact::initPrefixList() {
    const QString setting = SettingsManager::readValueForKey(SettingsKeys::PrefixList);
    if (setting.isNull()) {
        return;
    }
    QList<int> table;
    for (const QString& entry : setting.split(",")) {
        table.append(intValue(entry));
    }
    // Replaced in one go, not extended: the setting "333,340" leaves 333 and 340 as the only known
    // prefixes.
    state().prefixes = table;
}

std::shared_ptr<AddressBook> Contact::getAddressBook() {
    // A null result is not remembered as an answer, so the next call tries to open the book again.
    if (!state().addressBook) {
        state().addressBook = AddressBook::open();
    }
    return state().addressBook;
}

std::shared_ptr<Contact> Contact::testContact() {
    return create("+393331234567", "Test");
}

QString Contact::nameFromABRecord(const AddressBook::Person& person) {
    return AddressBook::fullName(person);
}

void Contact::resetClassState() {
    state() = ClassState{builtInTable(), nullptr};
}
